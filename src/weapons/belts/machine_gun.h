/*
 * Declares a gun that gives typed access to its feed cover and adds an ejection flap to the
 * ordinary parts.
 */
#pragma once

#include "weapons/belts/m249_bullet_provider_holder.h"
#include "weapons/belts/m249_riffle_bullet_gate.h"
#include "weapons/guns/gun.h"

/// A belt-fed gun. It is reloading for as long as its feed cover is not shut.
class MachineGun : public Gun {
 public:
  GunShootType GetGunShootType() const override { return GunShootType::Continues; }
  SafetySwitch* GetSafetySwitch() const override { return _safetySwitch; }
  std::vector<GunPart*> GunParts() const override;

  // Null on a gun without a flap, so callers must check.
  M249RiffleBulletGate* BulletGate() const { return _bulletGate; }
  M249BulletProviderHolder& MachineGunBulletProviderHolder() const {
    // Throws `std::bad_cast` if the holder is of another type. `Validate` checks the type, so call
    // this on a validated gun.
    return dynamic_cast<M249BulletProviderHolder&>(*GetBulletProviderHolder());
  }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  Routine OnInitEnumerator() override;

 private:
  void OnBulletEjected();

  Ref<SafetySwitch> _safetySwitch;
  Ref<M249RiffleBulletGate> _bulletGate;
};
