/*
 * Lets a finger drag the bolt directly, with the spring locked out until release.
 */
#include "weapons/bolts/simple_handle_bolt_carrier.h"

#include <algorithm>

void SimpleHandleBoltCarrier::Init() {
  BoltCarrier::Init();
  _detector =
      AddHandleDetector([this](Vec3 delta) { LinearInteractionDetectorOnDetectLinearMove(delta); });
}

void SimpleHandleBoltCarrier::UpdateHandleMovement() {
  if (IsInTransition() && !LockTransition()) SpringTowardsRest();
}

void SimpleHandleBoltCarrier::OnDetectorInteractionStart(InteractionDetector&) {
  // A cycle still running after a shot would otherwise fight the finger for the bolt.
  handleCoroutine.Stop();
  SetLockTransition(true);
}

void SimpleHandleBoltCarrier::OnDetectorInteractionEnd(InteractionDetector&) {
  SetLockTransition(false);
  const bool closed = Normalized() < kAlmostClosed;
  // Finishes the last hundredth at once, with no transition left for the spring.
  if (closed) SetNormalized(0);
  SetInTransition(!closed);
}

void SimpleHandleBoltCarrier::LinearInteractionDetectorOnDetectLinearMove(Vec3 delta) {
  const float share = handleMoveDelta.GetDeltaNormalizedOfDistance(delta);
  // A drag cannot push the bolt forward of its hold-open position.
  SetNormalized(std::max(RestNormalized(), Normalized() + share));
}
