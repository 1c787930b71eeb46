/*
 * Picks and attaches the animator for a weapon, runs its sequence and then destroys that
 * component.
 */
#include "workshop/ready/weapon_ready_animator.h"

#include <stdexcept>

#include "workshop/ready/gun_ready_animator.h"

namespace Build {

Ref<WeaponReadyAnimator> WeaponReadyAnimator::Create(Weapon& weapon) {
  if (weapon.Type() == WeaponType::Saber || weapon.Type() == WeaponType::Bomb) return nullptr;
  if (weapon.Type() != WeaponType::Gun) throw std::out_of_range("weapon");
  WeaponReadyAnimator& animator = weapon.GetGameObject().AddComponent<GunReadyAnimator>();
  // Set only after AddComponent has returned, so an animator's constructor can't use the weapon.
  animator._weapon = &weapon;
  return &animator;
}

Routine WeaponReadyAnimator::Animate() {
  co_await DoAnimate();
  Destroy(this);
}

}  // namespace Build
