/*
 * Carries a gun from the trigger to the finished shot. OnTriggerActivated chooses single or
 * continuous fire, and both go through ShootTheBullet, which takes a round, starts the recoil and
 * then plays particles, sound and the fire effect. Its callback gets false at once if nothing was
 * fired, or true when the recoil has risen and the bolt, if there is one, is loaded and at rest.
 * Continuous fire is a chain of such shots: the callback starts ContinueBurst, which shoots again
 * while the trigger is held. ShootTheBullet is virtual, so bursts also pass through a subclass's
 * override.
 */
#include "engine/host.h"
#include "engine/render/particles/particle_system.h"
#include "engine/routines/waits.h"
#include "engine/scene/instantiate.h"
#include "foundation/routines/simple_coroutine.h"
#include "foundation/saves/game_settings.h"
#include "weapons/guns/gun.h"

namespace {

constexpr float kFireEffectSeconds = 5;

}  // namespace

void Gun::OnTriggerActivated() {
  if (_reloading) return;
  // A selector overrules the shoot type. Without one, whatever is not Single fires continuously,
  // and that includes None.
  const bool continuous = HasSafetySwitch() ? GetSafetySwitch()->CurrentSafetyMode() ==
                                                  SafetySwitch::SafetyMode::Continues
                                            : GetGunShootType() != GunShootType::Single;
  if (continuous) return ShootContinues();
  ShootTheBullet({});
}

void Gun::ShootContinues() {
  // The frame is noted before the shot, so that ContinueBurst can tell whether the callback came
  // within that same frame.
  ShootTheBullet([this, frame = Time::Frame()](bool fired) {
    if (fired) StartRoutine(ContinueBurst(frame));
  });
}

// A gun without a bolt is ready again at once, and would empty itself within one frame.
Routine Gun::ContinueBurst(uint64_t lastShotFrame) {
  if (Time::Frame() == lastShotFrame) co_await NextFrame();
  if (triggerController->IsActivated()) ShootContinues();
}

void Gun::ShootTheBullet(ShotCallback onFinished) {
  // The safety is tested first, because TakeRound uses up a round and must not run for a locked
  // gun.
  if (IsOnSafe() || !TakeRound()) {
    Invoke(onFinished, false);
    return ShootAttemptFailed.Raise(*this, FailReasons());
  }
  PlayRecoil();
  // The recoil has to be started before this wait, since IsReadyForNextShot reads the time of its
  // clip.
  if (onFinished) {
    StartRoutine(SimpleCoroutine::WaitUntilEnumerator([this] { return IsReadyForNextShot(); },
                                                      [onFinished] { onFinished(true); }));
  }
  PlayMuzzleParticles();
  PlayReport();
  SpawnFireEffect();
  OnFired();
}

void Gun::BounceShoot() {
  PlayRecoil();
  PlayReport();
}

bool Gun::TakeRound() {
  if (boltCarrier) return boltCarrier->TakeBulletToShoot();
  IBulletProvider* provider = bulletProviderHolder->GetBulletProvider();
  return provider && provider->TakeBullet();
}

std::vector<ShootFailReason> Gun::FailReasons() const {
  std::vector<ShootFailReason> reasons;
  // At most one of the first two reasons is given, as an empty provider hides an unloaded bolt.
  // The safety is added to either: an empty, locked gun yields NoBullet and LockSafetySwitch.
  if (bulletProviderHolder->CurrentBullets() == 0) {
    reasons.push_back(ShootFailReason::NoBullet);
  } else if (boltCarrier && !boltCarrier->Loaded()) {
    reasons.push_back(ShootFailReason::NotLoaded);
  }
  if (IsOnSafe()) reasons.push_back(ShootFailReason::LockSafetySwitch);
  return reasons;
}

bool Gun::IsReadyForNextShot() const {
  const float time = Anim().ClipTime(shootDetails.shootClip->Name());
  // If the rise ends at 0.1, a clip time of 0.06 blocks the next shot and 0.12 no longer does,
  // though the gun is still coming down.
  const bool rising = time > 0 && time <= shootDetails.gunRisingInterval.y;
  return !rising && (!boltCarrier || (boltCarrier->Loaded() && !boltCarrier->IsInTransition()));
}

// A gun that is coming down rises again from the height it has reached.
void Gun::PlayRecoil() {
  Animation& anim = Anim();
  const auto& [clip, rising, lowering] = shootDetails;
  if (anim.IsPlaying(clip->Name())) {
    if (const float time = anim.ClipTime(clip->Name()); time > lowering.x) {
      anim.Stop();
      // With rising 0 to 0.1 and lowering 0.1 to 0.3, a shot at 0.25 finds the gun lowered by
      // 0.75, so the clip resumes at 0.025, a quarter of the way up.
      const float lowered = InverseLerp(lowering.x, lowering.y, time);
      anim.SetClipTime(clip->Name(), Lerp(rising.x, rising.y, 1 - lowered));
    }
  }
  anim.Play(clip);
}

void Gun::PlayMuzzleParticles() {
  const Vec3 muzzle = shootDetailsProvider->MuzzleFlashPoint().Position();
  if (_muzzleParticle) {
    _muzzleParticle->GetTransform().SetPosition(muzzle);
    // A silencer suppresses this flash alone; the other particles and the smoke play regardless.
    if (!shootDetailsProvider->IsSilencer()) _muzzleParticle->Play();
  }
  for (const Ref<ParticleSystem>& particles : _otherParticles) particles->Play();
  if (_smokeParticle && GameSettings::EnableSmokeFX()) {
    _smokeParticle->GetTransform().SetPosition(muzzle);
    _smokeParticle->Play();
  }
}

void Gun::PlayReport() {
  AudioSource* source =
      shootDetailsProvider->IsSilencer() ? _fireSilencerAudioSource : _fireAudioSource;
  if (source) source->PlayOneShot(source->Clip());
  if (GameSettings::EnableVibration()) Host::Current().Vibrate();
}

void Gun::SpawnFireEffect() {
  if (!_fireEffect) return;
  const Transform& muzzle = shootDetailsProvider->MuzzleFlashPoint();
  Destroy(Instantiate(_fireEffect, muzzle.Position(), muzzle.Rotation()), kFireEffectSeconds);
}
