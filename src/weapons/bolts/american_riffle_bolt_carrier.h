#pragma once

#include "weapons/bolts/bolt_carrier.h"

/// A bolt that is drawn by a separate grip, which stays put when the gun fires, and that a button
/// releases from its hold-open position.
class AmericanRiffleBoltCarrier : public BoltCarrier {
 public:
  bool LockHandleIfNoBullet() const override { return _lockHandleIfNoBullet; }
  float LockedNormalizedOfHandle() const override { return _lockedNormalizedOfHandle; }
  bool AutoLoadBullet() const override { return true; }
  bool EjectBulletOnLoadIfLoaded() const override { return true; }

  /// The grip's travel.
  float HandleOfHandleNormalized() const { return _handleOfHandleNormalized; }
  void SetHandleOfHandleNormalized(float value);
  LinearInteractionDetector* GetLinearInteractionDetector() const { return _gripDetector; }
  /// The release button's; null without one.
  TapInteractionDetector* GetTapInteractionDetector() const { return _releaseDetector; }

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void Init() override;
  void UpdateHandleMovement() override;
  void OnDetectorInteractionStart(InteractionDetector& detector) override;
  void OnDetectorInteractionEnd(InteractionDetector&) override;

 private:
  void OnReleaseTapped();
  Routine ReleaseBolt();

  Ref<Transform> _boltHandleOfHandle;
  Ref<Transform> _boltHandleOfHandleMinPoint;
  float _lockedNormalizedOfHandle = 0;
  bool _lockHandleIfNoBullet = true;
  Ref<Transform> _pushBoltOnReady;

  LinearInteractionDetector* _gripDetector = nullptr;
  TapInteractionDetector* _releaseDetector = nullptr;
  float _handleOfHandleNormalized = 0;
  bool _lockHandleOfHandleTransition = false;
};
