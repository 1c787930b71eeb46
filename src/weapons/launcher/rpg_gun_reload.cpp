/*
 * Plays the reload as four stages, each started by a tap or, in Reload, by the end of the one
 * before. _currentReloadStage keeps its value after a stage's clip has ended, and that tells the
 * next tap what to do. The last stage fills the provider, seats a real rocket and returns the
 * stage to None.
 */
#include "weapons/launcher/rpg_gun.h"
#include "weapons/parts/travel.h"

bool RPGGun::CanStartReload() const {
  return _currentReloadStage == ReloadStage::None && _currentStick && !_currentBullet &&
         !_propsMoving;
}

void RPGGun::Reload() {
  if (!CanStartReload()) return;
  // The chain is built from its end: stick, rocket, connect, then the push into the tube.
  const auto connect = [this] { PlayConnect([this] { PlayEndReloadState(); }); };
  PlayStickLoad([this, connect] { PlayRocketLoad(connect); });
}

void RPGGun::OnStickTapped() {
  if (_currentReloadStage == ReloadStage::Connect) return PlayEndReloadState();
  if (CanStartReload()) PlayStickLoad();
}

void RPGGun::OnRocketTapped() {
  // By hand, the stick is tapped first, then the rocket twice, and then either of them for the
  // last stage.
  if (_currentReloadStage == ReloadStage::Stick) return PlayRocketLoad();
  if (_currentReloadStage == ReloadStage::Rocket) return PlayConnect();
  if (_currentReloadStage == ReloadStage::Connect) PlayEndReloadState();
}

void RPGGun::PlayStickLoad(Callback completed) {
  PlayStage(ReloadStage::Stick, _deployAmmo, _stickLoadClip, std::move(completed));
  OnReloadStart();
}

void RPGGun::PlayRocketLoad(Callback completed) {
  PlayStage(ReloadStage::Rocket, _deployAmmo, _rocketLoadClip, std::move(completed));
}

void RPGGun::PlayConnect(Callback completed) {
  PlayStage(ReloadStage::Connect, _connectRocket, _connectClip, std::move(completed));
}

void RPGGun::PlayEndReloadState() {
  PlayStage(ReloadStage::StickAndRocket, _RocketIn, _stickAndRocketClip, [this] {
    _currentReloadStage = ReloadStage::None;
    GetBulletProviderHolder()->GetBulletProvider()->Reload(IBulletProvider::kFullReload);
    // The rocket must be seated before the reset clip, because its place is read from the prop
    // where the last stage left it, and the reset moves the holders back.
    SeatRocket();
    PlayAnimationClip(_reloadResetClip, true);
    OnReloadEnd();
  });
}

void RPGGun::PlayStage(ReloadStage stage, AudioSource* sound, const Asset<AnimationClip>& clip,
                       Callback completed) {
  _currentReloadStage = stage;
  SetPropsMoving(true);
  RestartSound(sound);
  PlayAnimationClip(clip, false, [this, completed] {
    // Cleared before the callback, which may start the next stage and set the flag again; the
    // other order would allow interaction during that stage.
    SetPropsMoving(false);
    Invoke(completed);
  });
}

// Below the pivot, the rocket moves, hides and ends with its launcher.
void RPGGun::SeatRocket() {
  _currentBullet =
      InstantiateObject(_bulletPrefabRocketLauncher, _currentRocket->GetTransform().Position(),
                        Pivot()->Rotation(), Pivot());
  _currentRocket->GetTransform().SetParent(&_currentBullet->GetTransform());
  _currentStick->GetTransform().SetParent(&_currentBullet->GetTransform());
}
