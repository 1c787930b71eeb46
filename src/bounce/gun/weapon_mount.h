#pragma once

#include "engine/audio/audio_source.h"
#include "weapons/weapon.h"

namespace Game::Bounce {

/// Puts any of the workshop's weapons on the turret, so that none needs to know of the mini-game.
class WeaponMount : public Component {
 public:
  /// Makes a copy, which dresses itself, and fits it with its bore on the line of fire.
  void Mount(Weapon& prefab);

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;

 private:
  Routine FitWhileDressing();
  void Fit();
  /// A firearm has its own recoil and report.
  void Kick();

  /// Its xy plane is the one the weapon lies in.
  Ref<Transform> _cradle;
  Ref<Transform> _firePoint;
  /// The length and the width that a weapon may take up.
  Vec2 _room{1};
  /// For weapons that have no shot of their own.
  Ref<AudioSource> _report;

  Ref<Weapon> _weapon;
};

}  // namespace Game::Bounce
