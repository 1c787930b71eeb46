#pragma once

#include "weapons/guns/gun.h"

/// A gun with a tube of shells, which a reload fills at once while a clip shows them going in.
class ShotGun : public Gun {
 public:
  GunShootType GetGunShootType() const override { return GunShootType::Continues; }
  SafetySwitch* GetSafetySwitch() const override { return nullptr; }

  /// Does nothing during a reload, or when the tube is full.
  void Reload();
  void PlayAmmoInSound();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void Validate() override;

 private:
  /// Optional.
  Asset<AnimationClip> reloadClip;
  Ref<AudioSource> _ammoInSound;
};
