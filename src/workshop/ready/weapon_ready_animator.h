#pragma once

#include "weapons/weapon.h"

namespace Build {

/// Brings the weapon on its object into a ready state with a short sequence, and then goes.
class WeaponReadyAnimator : public Component {
 public:
  /// Adds the animator that fits the weapon. Sabers and bombs have none.
  static Ref<WeaponReadyAnimator> Create(Weapon& weapon);

  Weapon* GetWeapon() const { return _weapon; }
  Routine Animate();

 protected:
  virtual Routine DoAnimate() = 0;

 private:
  Ref<Weapon> _weapon;
};

}  // namespace Build
