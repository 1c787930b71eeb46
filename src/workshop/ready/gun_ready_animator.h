#pragma once

#include "weapons/guns/gun.h"
#include "workshop/ready/weapon_ready_animator.h"

namespace Build {

/// Drops a gun's magazine or fills its tube, and then has its simulator load it.
class GunReadyAnimator : public WeaponReadyAnimator {
 public:
  /// Null without a weapon; throws for one that is no gun.
  Gun* GetGun() const { return GetWeapon() ? &dynamic_cast<Gun&>(*GetWeapon()) : nullptr; }

 protected:
  Routine DoAnimate() override;

 private:
  Routine Load();
};

}  // namespace Build
