#pragma once

#include <array>

#include "weapons/guns/gun.h"
#include "weapons/launcher/rocket.h"
#include "weapons/launcher/rpg_hammer.h"
#include "weapons/parts/simple_tap_intractable_gun_part.h"

/// A rocket launcher. A stick and a rocket wait beside it as props, and four taps take them up,
/// join them and push them into the tube (rpg_gun_reload.cpp).
class RPGGun : public Gun {
 public:
  enum class ReloadStage { None, Stick, Rocket, Connect, StickAndRocket };
  friend constexpr auto EnumNames(ReloadStage) {
    return std::array{"None", "Stick", "Rocket", "Connect", "StickAndRocket"};
  }

  GunShootType GetGunShootType() const override { return GunShootType::Single; }
  SafetySwitch* GetSafetySwitch() const override { return nullptr; }
  std::vector<GunPart*> GunParts() const override;
  /// While the props move, interaction stays off and the request waits for them.
  void SetInteraction(bool on) override;
  void RenewInteraction() override { SetInteraction(_wantsInteraction); }
  bool IsInTransition() const override { return _propsMoving || Gun::IsInTransition(); }
  /// The first call brings the props. Elsewhere they are hidden, and the launcher looks loaded.
  void SetInWorkshop(bool inWorkshop) override;

  RPGHammer& Hammer() const { return *_hammer; }
  ReloadStage CurrentReloadStage() const { return _currentReloadStage; }
  /// Whether the props lie ready, untouched.
  bool CanStartReload() const;
  /// Plays all four stages, if it can start.
  void Reload();

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnLateFrame() override;
  Routine OnInitEnumerator() override;
  void ShootTheBullet(ShotCallback onFinished) override;
  void OnFired() override;

 private:
  void RequireStageClips() const;
  void RequireRocketEndsInTube() const;
  Vec3 PlaceAfterStages(const Transform& object) const;
  Vec3 PositionAfterStages(const Transform& object) const;

  void SetPropsMoving(bool moving);
  Routine LoadStickAndRocket(float delay);

  void OnStickTapped();
  void OnRocketTapped();
  void PlayStickLoad(Callback completed = {});
  void PlayRocketLoad(Callback completed = {});
  void PlayConnect(Callback completed = {});
  void PlayEndReloadState();
  void PlayStage(ReloadStage stage, AudioSource* sound, const Asset<AnimationClip>& clip,
                 Callback completed);
  void SeatRocket();

  Ref<SimpleTapIntractableGunPart> _stickHolder;
  Ref<SimpleTapIntractableGunPart> _rocketHolder;
  Ref<RPGHammer> _hammer;
  Template<Rocket> _bulletPrefabRocketLauncher;
  Template<> _stickPrefab;
  Template<> _rocketPrefab;
  /// The four stages move the holders; the reset takes them back, empty.
  Asset<AnimationClip> _stickLoadClip;
  Asset<AnimationClip> _rocketLoadClip;
  Asset<AnimationClip> _connectClip;
  Asset<AnimationClip> _stickAndRocketClip;
  Asset<AnimationClip> _reloadResetClip;
  Ref<AudioSource> _connectRocket;
  Ref<AudioSource> _RocketIn;
  Ref<AudioSource> _deployAmmo;
  Ref<ParticleSystem> _backFire;
  Ref<ParticleSystem> _smokeBarrel;
  /// The rocket that is only for show; optional.
  Ref<GameObject> _showpiece;
  /// Shown while only the hammer keeps it from firing; optional.
  Ref<GameObject> _armHint;

  ReloadStage _currentReloadStage = ReloadStage::None;
  Ref<GameObject> _currentStick;
  Ref<GameObject> _currentRocket;
  Ref<Rocket> _currentBullet;
  bool _equipped = false;
  bool _propsMoving = false;
  bool _wantsInteraction = false;
};
