/*
 * Moves the bolt and its handle separately and decides when one draws the other. A finger moves
 * just the handle, and the bolt follows while the two are coupled. The automatic cycle runs the
 * bolt back and home by itself, and pushes the handle along if it is in the way.
 */
#include "weapons/belts/machine_gun_bolt_carrier.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "foundation/routines/simple_coroutine.h"

void MachineGunBoltCarrier::Describe(Fields& fields) {
  BoltCarrier::Describe(fields);
  fields.Add("_bolt", _bolt);
  fields.Watch("HandleLocked", _handleLocked);
}

void MachineGunBoltCarrier::Init() {
  BoltCarrier::Init();
  // Taken as the picture's place at travel 0; later places are offsets from it, so errors do not
  // add up.
  if (_bolt) _boltHome = _bolt->LocalPosition();
  _detector =
      AddHandleDetector([this](Vec3 delta) { LinearInteractionDetectorOnDetectLinearMove(delta); });
}

void MachineGunBoltCarrier::OnDetectorInteractionEnd(InteractionDetector&) {
  // Snaps an almost closed handle to exactly 0, the value that coupling and the simulator test
  // for.
  if (HandleNormalized() < kAlmostClosed) SetHandleNormalized(0);
  // During a cycle the transition has to last, and `AutoLoad` ends it instead.
  if (!_cycling) LeaveTransition();
}

void MachineGunBoltCarrier::OnNormalizeChanged(float last, float current) {
  if (_bolt) _bolt->SetLocalPosition(_boltHome + GetDistanceOfNormalized(current));
  BoltCarrier::OnNormalizeChanged(last, current);
}

void MachineGunBoltCarrier::OnHandleNormalizedChanged(float, float current) {
  // With a round chambered and the bolt home, pulling the handle uncouples it and the bolt stays
  // put.
  if (CurrentBullet() && current > 0 && Normalized() <= 0) _handleLocked = false;
  // With the chamber empty, they couple again once the handle is no further back than the bolt.
  // With the bolt at 0 and the handle at 0.6, that happens when the handle gets to 0.
  if (!CurrentBullet() && Normalized() >= current) _handleLocked = true;
  if (_handleLocked) SetNormalized(current);
}

Routine MachineGunBoltCarrier::AutoLoad() {
  _cycling = true;
  SetLockTransition(true);
  co_await RunTo(1);
  co_await RunHomeWithHandle();
  _cycling = false;
  // If a finger still holds the handle, its release ends the transition.
  if (!IsInInteraction()) LeaveTransition();
}

void MachineGunBoltCarrier::LinearInteractionDetectorOnDetectLinearMove(Vec3 delta) {
  SetHandleNormalized(HandleNormalized() + handleMoveDelta.GetDeltaNormalizedOfDistance(delta));
}

void MachineGunBoltCarrier::LeaveTransition() {
  SetLockTransition(false);
  SetInTransition(false);
}

// The returning bolt carries along a handle that was left behind.
Routine MachineGunBoltCarrier::RunHomeWithHandle() {
  const auto move = [this](float travel) {
    SetNormalized(travel);
    // With the handle at 0.5, the bolt passes from 1 to 0.5 alone, and then both go to 0 together.
    SetHandleNormalized(std::min(Normalized(), HandleNormalized()));
  };
  return SimpleCoroutine::MoveTowardsEnumerator(1, 0, move, {}, ReturnHandleSpeed());
}
