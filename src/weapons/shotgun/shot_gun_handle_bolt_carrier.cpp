/*
 * Drives a shotgun's action in one of two ways, chosen by `_automatic`. An automatic hands touches
 * and drags to the base class, while a pump ignores drags and answers a touch with two chained
 * routines, the out-stroke and then the in-stroke. `_isHandleInMax` is set at the end of the first
 * and cleared at the end of the second, and the moves read it to see whether there is a stroke to
 * run.
 */
#include "weapons/shotgun/shot_gun_handle_bolt_carrier.h"

#include "engine/assets/fields.h"
#include "engine/errors.h"
#include "foundation/assets/curve_transitions.h"
#include "foundation/routines/simple_coroutine.h"
#include "weapons/parts/travel.h"

namespace {

constexpr float kOutStrokeSeconds = 0.6f;
constexpr float kInStrokeSeconds = 0.2f;

}  // namespace

float ShotGunHandleBoltCarrier::LockedNormalizedOfHandle() const { throw NotImplemented(); }

void ShotGunHandleBoltCarrier::MoveToMax(Callback onFinished) {
  if (_isHandleInMax) return Invoke(onFinished);
  // `_stroke` holds the latest stroke. The in-stroke replaces the out-stroke here when it starts
  // from the callback, so `IsPumping` follows the pump through both.
  _stroke = StartLastingRoutine(OutStroke(std::move(onFinished)));
}

void ShotGunHandleBoltCarrier::MoveToMin(Callback onFinished) {
  if (_isHandleInMax) {
    _stroke = StartLastingRoutine(InStroke(std::move(onFinished)));
  } else {
    Invoke(onFinished);
  }
  SetLockTransition(false);
  SetInTransition(false);
}

void ShotGunHandleBoltCarrier::Describe(Fields& fields) {
  SimpleHandleBoltCarrier::Describe(fields);
  fields.Add("_automatic", _automatic);
  fields.Add("_automaticLoadBullet", _automaticLoadBullet);
  fields.Watch("IsHandleInMax", _isHandleInMax);
  fields.Watch("IsPumping", [this] { return IsPumping(); });
}

void ShotGunHandleBoltCarrier::OnDetectorInteractionStart(InteractionDetector& detector) {
  if (_automatic) return SimpleHandleBoltCarrier::OnDetectorInteractionStart(detector);
  Pump();
}

void ShotGunHandleBoltCarrier::OnDetectorInteractionEnd(InteractionDetector& detector) {
  // A pump ignores the finger leaving, so its strokes run on to the end.
  if (_automatic) SimpleHandleBoltCarrier::OnDetectorInteractionEnd(detector);
}

// A pump sounds at both ends although the finger may long have left it.
void ShotGunHandleBoltCarrier::UpdateSoundsOnHandleMove(float last, float current) {
  if (_automatic || _automaticLoadBullet) {
    return SimpleHandleBoltCarrier::UpdateSoundsOnHandleMove(last, current);
  }
  TravelStep{last, current}.PlayEndSounds(boltBackwardAudio, boltForwardAudio);
}

void ShotGunHandleBoltCarrier::LinearInteractionDetectorOnDetectLinearMove(Vec3 delta) {
  if (_automatic) SimpleHandleBoltCarrier::LinearInteractionDetectorOnDetectLinearMove(delta);
}

void ShotGunHandleBoltCarrier::Pump() {
  // A touch during the out-stroke, or with the handle anywhere but exactly at 0, is ignored and
  // cannot start a second pair of strokes.
  if ((LockTransition() && !_isHandleInMax) || Normalized() != 0) return;
  if (std::exchange(_isHandleInMax, false)) return SetLockTransition(false);
  MoveToMax([this] {
    MoveToMin([this] {
      SetLockTransition(false);
      SetInInteraction(false);
    });
  });
}

Routine ShotGunHandleBoltCarrier::OutStroke(Callback onFinished) {
  SetLockTransition(true);
  co_await SimpleCoroutine::MoveTowardsEnumerator(
      CurveTransitions::Default()[CurveTransition::Backout],
      [this](float value) { SetNormalized(value); }, {}, kOutStrokeSeconds);
  // Set before the callback, because `MoveToMin` is called from there and would skip the in-stroke
  // if this were still false.
  _isHandleInMax = true;
  Invoke(onFinished);
}

Routine ShotGunHandleBoltCarrier::InStroke(Callback onFinished) {
  SetLockTransition(true);
  // The curve's value is turned round to bring the handle home: 0.25 gives a travel of 0.75. The
  // clamp keeps an overshoot past 1 from giving a travel below 0.
  co_await SimpleCoroutine::MoveTowardsEnumerator(
      CurveTransitions::Default()[CurveTransition::EaseIn],
      [this](float value) { SetNormalized(1 - Clamp01(value)); }, {}, kInStrokeSeconds);
  _isHandleInMax = false;
  Invoke(onFinished);
}
