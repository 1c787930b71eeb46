#pragma once

#include "weapons/bolts/bolt_carrier.h"

/// A bolt with a charging handle on a track of its own, which draws it only while the chamber is
/// empty. Neither springs back: the finger pushes the handle home.
class MachineGunBoltCarrier : public BoltCarrier {
 public:
  bool LockHandleIfNoBullet() const override { return false; }
  float LockedNormalizedOfHandle() const override { return -1; }
  bool AutoLoadBullet() const override { return true; }
  bool EjectBulletOnLoadIfLoaded() const override { return false; }
  bool IsHandleSplit() const override { return true; }

  /// Whether the bolt is coupled to the handle.
  bool HandleLocked() const { return _handleLocked; }
  LinearInteractionDetector* GetLinearInteractionDetector() const { return _detector; }

 protected:
  void Describe(Fields& fields) override;
  void Init() override;
  void UpdateHandleMovement() override {}
  void OnDetectorInteractionStart(InteractionDetector&) override { SetLockTransition(true); }
  void OnDetectorInteractionEnd(InteractionDetector&) override;
  void OnNormalizeChanged(float last, float current) override;
  void OnHandleNormalizedChanged(float last, float current) override;
  Routine AutoLoad() override;

  virtual void LinearInteractionDetectorOnDetectLinearMove(Vec3 delta);

 private:
  void LeaveTransition();
  Routine RunHomeWithHandle();

  /// The bolt's picture, which has the handle's travel; optional.
  Ref<Transform> _bolt;
  Vec3 _boltHome;
  LinearInteractionDetector* _detector = nullptr;
  bool _handleLocked = true;
  bool _cycling = false;
};
