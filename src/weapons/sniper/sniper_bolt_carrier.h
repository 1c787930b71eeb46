#pragma once

#include <vector>

#include "weapons/bolts/bolt_carrier.h"

/// A bolt without a spring, whose handle is lifted before it slides and lowered after.
class SniperBoltCarrier : public BoltCarrier {
 public:
  bool LockHandleIfNoBullet() const override { return false; }
  float LockedNormalizedOfHandle() const override { return 0; }
  bool AutoLoadBullet() const override { return false; }
  bool EjectBulletOnLoadIfLoaded() const override { return true; }

  /// The lift: 0 down, 1 up. A rising handle snaps to 1 as soon as it shows its last stage.
  float UnlockNormalized() const { return _unlockNormalized; }
  void SetUnlockNormalized(float value);
  bool UnLockedHandle() const;
  /// The stage on show; -1 when none is.
  int HandleUnLockIndex() const;
  void SetHandleUnLockIndex(int index);

  LinearInteractionDetector* GetLinearInteractionDetector() const { return _slideDetector; }
  LinearInteractionDetector* HandleUnLockLinearInteractionDetector() const { return _liftDetector; }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void Init() override;
  void UpdateHandleMovement() override;
  void OnInteractionStateChanged(bool held) override;

 private:
  int LastStage() const { return static_cast<int>(_handleUnLockStates.size()) - 1; }
  void OnSlide(Vec3 move);
  void OnLift(Vec3 move);

  /// How far the finger moves up for a full lift.
  float _unlockHandleDistance = 2;
  /// One picture for each stage of the lift, from down to up.
  std::vector<Ref<GameObject>> _handleUnLockStates;
  Ref<AudioSource> _unLockAudio;
  Ref<AudioSource> _lockAudio;
  float _unlockNormalized = 0;

  LinearInteractionDetector* _slideDetector = nullptr;
  LinearInteractionDetector* _liftDetector = nullptr;
};
