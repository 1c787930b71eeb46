#pragma once

#include "engine/assets/fields.h"
#include "weapons/guns/gun_with_magazine.h"

/// A bolt-action rifle: one shot for each working of the bolt.
class Sniper : public GunWithMagazine {
 public:
  GunShootType GetGunShootType() const override { return GunShootType::Single; }
  SafetySwitch* GetSafetySwitch() const override { return _safetySwitch; }

 protected:
  void Describe(Fields& fields) override {
    GunWithMagazine::Describe(fields);
    fields.Add("_safetySwitch", _safetySwitch);
  }

 private:
  Ref<SafetySwitch> _safetySwitch;
};
