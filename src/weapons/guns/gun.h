#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/assets/template.h"
#include "weapons/ammunition/bullet_provider_holder.h"
#include "weapons/bolts/bolt_carrier.h"
#include "weapons/guns/shoot_details_provider.h"
#include "weapons/parts/safety_switch.h"
#include "weapons/parts/trigger_controller.h"
#include "weapons/weapon.h"

class ParticleSystem;

enum class GunShootType { None, Single, Continues };
constexpr auto EnumNames(GunShootType) { return std::array{"None", "Single", "Continues"}; }

enum class ShootFailReason { NoBullet, LockSafetySwitch, NotLoaded };

/// The root of every firearm: it wires its parts together and runs the shot (gun_shot.cpp).
class Gun : public Weapon {
 public:
  /// The recoil clip, and the stretches of it, in seconds, in which the gun rises and comes down.
  struct ShootDetails {
    Asset<AnimationClip> shootClip;
    Vec2 gunRisingInterval{0};
    Vec2 gunLoweringInterval{0};

    void Describe(Fields& fields);
  };

  /// Null entries are skipped.
  using Parts = std::vector<IIntractableGunPart*>;
  /// Told whether the round was fired.
  using ShotCallback = std::function<void(bool)>;

  Event<Gun&, const std::vector<ShootFailReason>&> ShootAttemptFailed;
  Event<> Fired;
  Event<> ReloadStarted;
  Event<> ReloadEnded;

  bool Interaction() const override { return _interaction; }
  void SetInteraction(bool on) override;
  IInteractionProvider* InteractionProvider() const override { return _interactionProvider; }
  void SetInteractionProvider(IInteractionProvider* provider) override;
  /// Also true while `PlayAnimationClip` runs.
  bool IsInTransition() const override;

  /// The fire mode of a gun without a selector.
  virtual GunShootType GetGunShootType() const = 0;
  virtual SafetySwitch* GetSafetySwitch() const = 0;
  virtual std::vector<GunPart*> GunParts() const;

  TriggerController* GetTriggerController() const { return triggerController; }
  BoltCarrier* GetBoltCarrier() const { return boltCarrier; }
  BulletProviderHolder* GetBulletProviderHolder() const { return bulletProviderHolder; }
  Transform* Pivot() const { return pivot; }
  float SpeedFactor() const { return speedFactor; }
  bool HasLoad() const { return boltCarrier; }
  bool HasSafetySwitch() const { return GetSafetySwitch(); }
  /// Whether it has a selector and that stands at `Lock`.
  bool IsOnSafe() const;
  /// The unfired rounds in the provider and the bolt.
  int LiveRounds() const;

  /// The tilt, in degrees within (-180, 180].
  float GunRotation() const;
  void SetGunRotation(float degrees);

  /// While this holds the trigger fires nothing.
  bool Reloading() const { return _reloading; }
  void SetReloading(bool reloading);
  void OnReloadStart() { SetReloading(true); }
  void OnReloadEnd();

  /// Parts on this list stay off whatever `Interaction` says.
  void AddDisableParts(const Parts& parts);
  void RemoveDisableParts(const Parts& parts);

  /// A `newClip` is added to the gun's animation for this play only.
  void PlayAnimationClip(Asset<AnimationClip> clip, bool newClip, Callback completed = {});
  /// Fires round after round for as long as the trigger stays pulled.
  void ShootContinues();
  /// The recoil and the sound of a shot, without the shot.
  void BounceShoot();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void Validate() override;
  void OnEnable() override;
  Routine OnInitEnumerator() override;

  virtual void GunPartOnTransitionStateChanged(IIntractableGunPart&, bool) {}
  virtual void OnTriggerActivated();
  /// `onFinished` hears of a refusal at once, and of a shot when the gun is ready for the next.
  virtual void ShootTheBullet(ShotCallback onFinished);
  virtual void OnFired() { Fired.Raise(); }

 private:
  std::vector<IntractableGunPart*> IntractableParts() const;
  bool IsDisabled(const IIntractableGunPart* part) const;
  void BindBoltToProvider();
  Animation& Anim() const { return *GetComponent<Animation>(); }
  Routine PlayClip(Asset<AnimationClip> clip, bool newClip, Callback completed);

  bool TakeRound();
  std::vector<ShootFailReason> FailReasons() const;
  bool IsReadyForNextShot() const;
  Routine ContinueBurst(uint64_t lastShotFrame);
  void PlayRecoil();
  void PlayMuzzleParticles();
  void PlayReport();
  void SpawnFireEffect();

  Ref<TriggerController> triggerController;
  Ref<BoltCarrier> boltCarrier;
  Ref<BulletProviderHolder> bulletProviderHolder;
  std::vector<Ref<GunPart>> otherGunParts;
  ShootDetails shootDetails;
  Ref<ShootDetailsProvider> shootDetailsProvider;
  float speedFactor = 1;
  Ref<AudioSource> _fireAudioSource;
  Ref<AudioSource> _fireSilencerAudioSource;
  Ref<Transform> pivot;
  Template<> _fireEffect;
  Ref<ParticleSystem> _muzzleParticle;
  Ref<ParticleSystem> _smokeParticle;
  std::vector<Ref<ParticleSystem>> _otherParticles;

  std::vector<Ref<IIntractableGunPart>> disableGunParts;
  Ref<IInteractionProvider> _interactionProvider;
  Asset<AnimationClip> _latestClip;
  int _clipsUnderWay = 0;
  bool _interaction = false;
  bool _reloading = false;
};
