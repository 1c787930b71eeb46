#pragma once

#include "weapons/bolts/simple_handle_bolt_carrier.h"

/// A shotgun's action. An automatic one is dragged and springs shut like any handle; a pump runs
/// all the way back and forward at one touch.
class ShotGunHandleBoltCarrier : public SimpleHandleBoltCarrier {
 public:
  bool LockHandleIfNoBullet() const override { return false; }
  float LockedNormalizedOfHandle() const override;
  bool AutoLoadBullet() const override { return _automaticLoadBullet; }
  bool EjectBulletOnLoadIfLoaded() const override { return true; }
  bool Loaded() const override { return LockedBullet() && (_automatic || !_isHandleInMax); }

  bool Automatic() const { return _automatic; }
  /// From the end of the pump's out-stroke to the end of its in-stroke.
  bool IsHandleInMax() const { return _isHandleInMax; }
  bool IsPumping() const { return _stroke.IsRunning(); }

  /// The two strokes. Each finishes at once when the pump already stands at that end.
  void MoveToMax(Callback onFinished = {});
  /// Leaves the transition at once, while the pump is still on its way.
  void MoveToMin(Callback onFinished = {});

 protected:
  void Describe(Fields& fields) override;
  void OnDetectorInteractionStart(InteractionDetector& detector) override;
  void OnDetectorInteractionEnd(InteractionDetector& detector) override;
  void UpdateSoundsOnHandleMove(float last, float current) override;
  void LinearInteractionDetectorOnDetectLinearMove(Vec3 delta) override;

 private:
  void Pump();
  Routine OutStroke(Callback onFinished);
  Routine InStroke(Callback onFinished);

  bool _automatic = false;
  /// Whether it cycles by itself after a shot.
  bool _automaticLoadBullet = false;

  RoutineHandle _stroke;
  bool _isHandleInMax = false;
};
