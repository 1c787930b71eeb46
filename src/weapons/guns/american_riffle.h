#pragma once

#include "weapons/guns/american_riffle_bullet_gate.h"
#include "weapons/guns/gun_with_magazine.h"

/// A carbine with a separate charging grip, and a dust gate that any move of the bolt opens.
class AmericanRiffle : public GunWithMagazine {
 public:
  AmericanRiffleBulletGate* BulletGate() const { return _bulletGate; }
  GunShootType GetGunShootType() const override { return GunShootType::None; }
  SafetySwitch* GetSafetySwitch() const override { return _safetySwitch; }
  std::vector<GunPart*> GunParts() const override;

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  Routine OnInitEnumerator() override;

 private:
  Ref<AmericanRiffleBulletGate> _bulletGate;
  Ref<SafetySwitch> _safetySwitch;
};
