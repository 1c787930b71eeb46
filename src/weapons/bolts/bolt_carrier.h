#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "interaction/paths/move_delta.h"
#include "interaction/paths/way_path.h"
#include "weapons/ammunition/bullet.h"
#include "weapons/ammunition/bullet_provider.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// A bolt, slide or pump. Its travel runs from 0, closed, to 1. On the way back it throws out what
/// it holds and picks up the next round, which it chambers on the way forward (bolt_feed.cpp).
class BoltCarrier : public SimpleIntractableGunPart {
 public:
  /// A round's way from the top of the magazine into the chamber, and out again.
  struct LoadBulletDetails {
    /// In the chamber.
    Ref<Transform> innerBulletPoint;
    /// At the ejection port.
    Ref<Transform> outerBulletPoint;
    WayPath wayPath;
    /// The bolt positions at which the round ends and starts its climb along `wayPath`.
    Vec2 loadEndAndStartNormalized{0};

    Transform& BottomPoint() const { return *wayPath.startPoint; }
    Transform& EnterPoint() const { return *wayPath.pathPoints.back().point; }
    void Describe(Fields& fields);
  };

  Event<float> HandleMoved;
  /// An unfired round was thrown out.
  Event<> OnBulletEjected;

  /// Whether it stays open, at `LockedNormalizedOfHandle`, when the provider is empty.
  virtual bool LockHandleIfNoBullet() const = 0;
  virtual float LockedNormalizedOfHandle() const = 0;
  /// Whether it cycles by itself after a shot.
  virtual bool AutoLoadBullet() const = 0;
  virtual bool EjectBulletOnLoadIfLoaded() const = 0;
  /// Closed on a round, live or spent.
  virtual bool Loaded() const;
  virtual float MaxNormalized() const { return maxNormalized; }
  void SetMaxNormalized(float limit);
  /// Whether the handle moves apart from the bolt.
  virtual bool IsHandleSplit() const { return false; }

  float Normalized() const { return normalized; }
  void SetNormalized(float value);
  float HandleNormalized() const { return _handleNormalized; }
  void SetHandleNormalized(float value);
  /// Keeps the spring from acting. Locking enters the transition; unlocking does not leave it.
  bool LockTransition() const { return _lockHandleTransition; }
  void SetLockTransition(bool lock);

  IBulletProvider* GetBulletProvider() const { return _bulletProvider; }
  void SetBulletProvider(IBulletProvider* provider) { _bulletProvider = provider; }
  float SpeedFactor() const { return _speedFactor; }
  void SetSpeedFactor(float factor) { _speedFactor = factor; }
  float ReturnHandleSpeed() const { return _speedFactor * handleReturnSpeed; }

  /// The round or case that it holds, or null.
  Bullet* CurrentBullet() const { return _currentBullet; }
  /// Whether that one is chambered, and moves with the bolt.
  bool LockedBullet() const { return _lockedBullet; }
  /// Whether it is held open.
  bool ReturnHandleLocked() const { return _returnHandleLocked; }
  void UnlockReturnLocked();

  /// The handle's displacement at this travel.
  Vec3 GetDistanceOfNormalized(float travel) const;
  /// The travel below which the bolt's face drives the round into the chamber.
  float PushStartNormalize() const;

  /// Fires the chambered round and returns it; null when there is none to fire.
  Bullet* TakeBulletToShoot();
  void EjectShellOrBullet(Callback onFinished = {});

 protected:
  /// A bolt let go below this travel looks shut, and so is closed.
  static constexpr float kAlmostClosed = 0.01f;

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFirstFrame() override { Init(); }
  void OnFrame() override;
  void OnInteractionStateChanged(bool held) override;

  virtual void Init() { handleMoveDelta.SetTransform(handle); }
  /// The spring, each frame.
  virtual void UpdateHandleMovement() = 0;
  virtual void OnNormalizeChanged(float last, float current);
  virtual void OnHandleNormalizedChanged(float /*last*/, float /*current*/) {}
  virtual void OnTakeBullet(Bullet&) {}
  /// The cycle after a shot.
  virtual Routine AutoLoad();
  virtual void UpdateSoundsOnHandleMove(float last, float current);

  /// Makes a detector that reports the drags on the handle along its travel.
  LinearInteractionDetector* AddHandleDetector(std::function<void(Vec3)> onMove);
  /// Where the spring takes the bolt: shut, or to its hold-open position.
  float RestNormalized() const { return _returnHandleLocked ? LockedNormalizedOfHandle() : 0; }
  /// One frame of the spring, which ends the transition on arrival.
  void SpringTowardsRest();
  /// Runs the bolt from where it is to `end`, at its return speed.
  Routine RunTo(float end);
  /// Checks a travel at which the bolt stops and must not feed: `what` the field `field` gives.
  void RequireShortOfExit(const char* field, const char* what, float travel) const;

  Ref<Transform> handle;
  MoveDelta handleMoveDelta;
  /// Named for the stroke that follows: the first sounds at the rear, the second on closing.
  Ref<AudioSource> boltForwardAudio;
  Ref<AudioSource> boltBackwardAudio;
  RoutineHandle handleCoroutine;

 private:
  /// Refuses places along the travel that are out of order, saying which.
  void RequireTravelInOrder() const;
  void TiltGun();
  Vec3 LocalPlaceOf(const Transform& point) const;
  void CarryChamberedRound();
  void FeedRound();
  WayPath::Pose FeedPose(float travel) const;
  void EjectAndFeed();

  float bulletExitNormalized = 0;
  LoadBulletDetails loadBulletDetails;
  Template<Bullet> bulletPrefab;
  float handleReturnSpeed = 10;
  float maxNormalized = 1;
  /// The gun's least tilt while the bolt is held, and its tilt at full travel.
  Vec2 gunMinMaxRotationWhenDrag{0};
  Vec2 throwMinAndMaxSpeed{0};
  Vec2 bulletAngSpeedRange{0};
  std::vector<Ref<Transform>> throwToPoints;

  Ref<IBulletProvider> _bulletProvider;
  Ref<Bullet> _currentBullet;
  float _speedFactor = 1;
  float normalized = 0;
  float _handleNormalized = 0;
  /// A round that is being fed never goes back towards the magazine.
  float _nonLockBulletMinHandleNormalized = 1;
  float interactionStartNormalized = 0;
  bool _lockHandleTransition = false;
  bool _lockedBullet = false;
  bool _returnHandleLocked = false;
  bool _haveToPlayReleaseSound = false;
};
