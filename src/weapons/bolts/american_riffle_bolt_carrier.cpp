/*
 * Couples a bolt to a separate grip that can draw it back but is not dragged back by it. Drags
 * change the grip's travel, and UpdateHandleMovement reconciles that with the bolt's own once a
 * frame while a transition is on. Starting a drag enters the transition, and the base's spring
 * ends it on arrival. A tap on the release button feeds a round by running the bolt through a full
 * stroke.
 */
#include "weapons/bolts/american_riffle_bolt_carrier.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "weapons/require.h"

namespace {

constexpr float kFollowGripSpeed = 30;

}  // namespace

void AmericanRiffleBoltCarrier::SetHandleOfHandleNormalized(float value) {
  _handleOfHandleNormalized = Clamp01(value);
  _boltHandleOfHandle->SetLocalPosition(_boltHandleOfHandleMinPoint->LocalPosition() +
                                        GetDistanceOfNormalized(value));
}

void AmericanRiffleBoltCarrier::Describe(Fields& fields) {
  BoltCarrier::Describe(fields);
  fields.Add("_boltHandleOfHandle", _boltHandleOfHandle);
  fields.Add("_boltHandleOfHandleMinPoint", _boltHandleOfHandleMinPoint);
  fields.Add("_lockedNormalizedOfHandle", _lockedNormalizedOfHandle);
  fields.Add("_lockHandleIfNoBullet", _lockHandleIfNoBullet);
  fields.Add("_pushBoltOnReady", _pushBoltOnReady);
  fields.Watch("HandleOfHandleNormalized", _handleOfHandleNormalized);
}

void AmericanRiffleBoltCarrier::Validate() {
  BoltCarrier::Validate();
  Require(_boltHandleOfHandle && _boltHandleOfHandleMinPoint,
          "the grip and its rest point must be set");
}

void AmericanRiffleBoltCarrier::Init() {
  BoltCarrier::Init();
  _gripDetector = AddLinearDetector(
      handleMoveDelta.MoveDirection(), _boltHandleOfHandle->GetGameObject(), *handle,
      [this](Vec3 delta) {
        SetHandleOfHandleNormalized(_handleOfHandleNormalized +
                                    handleMoveDelta.GetDeltaNormalizedOfDistance(delta));
      });
  if (_pushBoltOnReady) {
    _releaseDetector =
        AddTapDetector(_pushBoltOnReady->GetGameObject(), [this] { OnReleaseTapped(); });
  }
}

void AmericanRiffleBoltCarrier::UpdateHandleMovement() {
  if (!IsInTransition()) return;
  if (_lockHandleOfHandleTransition) {
    const float sprung =
        MoveTowards(Normalized(), RestNormalized(), kFollowGripSpeed * Time::Delta());
    // The bolt springs forward but cannot pass a held grip: from 0.8 with rest 0, a frame of 0.01
    // s allows 0.5, yet a grip at 0.6 stops it there.
    return SetNormalized(std::max(sprung, _handleOfHandleNormalized));
  }
  if (!LockTransition()) SpringTowardsRest();
  // Taking the lesser travel lets a closing bolt push the grip home, while a bolt thrown back by a
  // shot leaves a grip at 0 where it is.
  SetHandleOfHandleNormalized(std::min(Normalized(), _handleOfHandleNormalized));
}

void AmericanRiffleBoltCarrier::OnDetectorInteractionStart(InteractionDetector& detector) {
  if (&detector != _gripDetector) return;
  _lockHandleOfHandleTransition = true;
  SetInTransition(true);
}

void AmericanRiffleBoltCarrier::OnDetectorInteractionEnd(InteractionDetector&) {
  _lockHandleOfHandleTransition = false;
}

void AmericanRiffleBoltCarrier::OnReleaseTapped() {
  const IBulletProvider* provider = GetBulletProvider();
  if (!ReturnHandleLocked() || !provider || provider->CurrentBullets() <= 1) return;
  handleCoroutine.Stop();
  handleCoroutine = StartLastingRoutine(ReleaseBolt());
}

Routine AmericanRiffleBoltCarrier::ReleaseBolt() {
  // The lock keeps the spring from pulling against the strokes. Passing the exit on the way to 1
  // takes a round and clears the hold; the way to 0 chambers it.
  SetLockTransition(true);
  co_await RunTo(1);
  co_await RunTo(0);
  SetLockTransition(false);
}
