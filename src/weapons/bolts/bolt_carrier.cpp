/*
 * Moves a bolt along its travel and lets that position drive everything else. Drags, the spring
 * and the cycle after a shot all end in SetNormalized, which clamps the value, moves the handle,
 * handles the rounds and then raises HandleMoved. Two flags steer the spring: the transition says
 * that the bolt still has somewhere to go, and the lock holds the spring off while a hand or a
 * routine moves the bolt. Validate checks the order of the marks along the travel, on which the
 * feeding relies.
 */
#include "weapons/bolts/bolt_carrier.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "foundation/routines/simple_coroutine.h"
#include "weapons/guns/gun.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

namespace {

// A tolerance, so that a bolt a thousandth of its travel open still counts as closed in Loaded.
constexpr float kClosed = 0.001f;
constexpr float kLatestExit = 0.99f;
constexpr float kTiltFollowRate = 10;
constexpr float kTiltReturnSpeed = 10;
constexpr float kShortestTiltTravel = 0.3f;

/// A place along the bolt's travel, named as the template writes it.
struct TravelMark {
  std::string name;
  float at;
  /// Whether the place before must lie strictly below it.
  bool strict = false;
};

}  // namespace

bool BoltCarrier::Loaded() const { return _lockedBullet && normalized <= kClosed; }

void BoltCarrier::SetMaxNormalized(float limit) {
  maxNormalized = limit;
  // The limit applies to later moves, so a bolt already beyond it has to be brought back here.
  if (normalized > limit) SetNormalized(limit);
}

void BoltCarrier::SetNormalized(float value) {
  // MaxNormalized is virtual and is asked on each move, so a limit that depends on the gun's state
  // takes effect at the next one.
  const float last = std::exchange(normalized, std::clamp(value, 0.f, MaxNormalized()));
  if (!IsHandleSplit()) SetHandleNormalized(normalized);
  // Runs even when the value has not changed, so a bolt held fully open can still pick up a round
  // that its provider gains later.
  OnNormalizeChanged(last, normalized);
  HandleMoved.Raise(normalized);
}

void BoltCarrier::SetHandleNormalized(float value) {
  const float last = std::exchange(_handleNormalized, Clamp01(value));
  // Without this return, a handle resting at one end would report a move each time its position
  // was set again.
  if (last == _handleNormalized) return;
  handle->SetLocalPosition(handleMoveDelta.GetLocalPosition(_handleNormalized));
  UpdateSoundsOnHandleMove(last, _handleNormalized);
  OnHandleNormalizedChanged(last, _handleNormalized);
}

void BoltCarrier::SetLockTransition(bool lock) {
  // A change from unlocked to locked enters the transition; locking twice does not enter it again.
  if (std::exchange(_lockHandleTransition, lock) != lock && lock) SetInTransition(true);
}

void BoltCarrier::UnlockReturnLocked() {
  if (!LockHandleIfNoBullet()) throw InvalidOperation("The Bolt Carrier is not Lock Type");
  // With the hold gone RestNormalized is 0, and the transition lets the spring take the bolt
  // there.
  _returnHandleLocked = false;
  SetInTransition(true);
}

Vec3 BoltCarrier::GetDistanceOfNormalized(float travel) const {
  return handleMoveDelta.GetLocalPosition(travel) - handleMoveDelta.StartPosition();
}

void BoltCarrier::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("handle", handle);
  fields.Add("handleMoveDelta", handleMoveDelta);
  fields.Add("bulletExitNormalized", bulletExitNormalized);
  fields.Add("loadBulletDetails", loadBulletDetails);
  fields.Add("bulletPrefab", bulletPrefab);
  fields.Add("handleReturnSpeed", handleReturnSpeed);
  fields.Add("maxNormalized", maxNormalized);
  fields.Add("boltForwardAudio", boltForwardAudio);
  fields.Add("boltBackwardAudio", boltBackwardAudio);
  fields.Add("gunMinMaxRotationWhenDrag", gunMinMaxRotationWhenDrag);
  fields.Add("throwMinAndMaxSpeed", throwMinAndMaxSpeed);
  fields.Add("bulletAngSpeedRange", bulletAngSpeedRange);
  fields.Add("throwToPoints", throwToPoints);
  fields.Watch("Normalized", normalized);
  fields.Watch("HandleNormalized", _handleNormalized);
  fields.Watch("Loaded", [this] { return Loaded(); });
  fields.Watch("ReturnHandleLocked", _returnHandleLocked);
}

void BoltCarrier::Validate() {
  const LoadBulletDetails& load = loadBulletDetails;
  // Rounds are children of the bolt's own transform and are moved by the handle's displacement
  // within it. Were the handle that same transform, they would be carried twice as far.
  Require(handle && handle != &GetTransform(),
          "handle must be an object other than the bolt's own");
  Require(bulletPrefab && !throwToPoints.empty(), "bulletPrefab and throwToPoints must be set");
  Require(load.innerBulletPoint && load.outerBulletPoint && load.wayPath.startPoint &&
              !load.wayPath.pathPoints.empty(),
          "loadBulletDetails needs its two points and a way path");
  // At 0 neither the spring nor RunTo would get anywhere, and a transition would not end.
  Require(handleReturnSpeed > 0, "handleReturnSpeed",
          fmt::format("must be above 0, not {}", handleReturnSpeed));
  RequireTravelInOrder();
  if (LockHandleIfNoBullet()) {
    RequireShortOfExit("_lockedNormalizedOfHandle", "the hold-open position",
                       LockedNormalizedOfHandle());
  }
}

// 0 < the push <= the load end < the load start <= bulletExitNormalized <= 0.99.
void BoltCarrier::RequireTravelInOrder() const {
  const LoadBulletDetails& load = loadBulletDetails;
  const float travel = glm::length(GetDistanceOfNormalized(1));
  // Comes before PushStartNormalize, which divides by this length.
  Require(travel > 0, "handleMoveDelta slides the bolt 0 units, and it needs a travel");
  const std::string push =
      fmt::format("the push from {} to {}", load.EnterPoint().GetGameObject().Name(),
                  load.innerBulletPoint->GetGameObject().Name());
  const float pushShare = PushStartNormalize();
  Require(pushShare > 0, push + " is 0 units long, and it needs a length");

  // The order keeps a fed round's path unbroken. With a push share of 0.4 and a load end of 0.3,
  // the climb would end when the push should already be a quarter done, and the round would jump
  // forward.
  const Vec2 window = load.loadEndAndStartNormalized;
  const std::array<TravelMark, 5> marks{{
      {fmt::format("{}, {:.3g} units or {:.3g} of the bolt's travel of {:.3g},", push,
                   pushShare * travel, pushShare, travel),
       pushShare},
      {fmt::format("the load end {}", window.x), window.x},
      {fmt::format("the load start {}", window.y), window.y, true},
      {fmt::format("bulletExitNormalized {}", bulletExitNormalized), bulletExitNormalized},
      {fmt::format("{}", kLatestExit), kLatestExit},
  }};
  const std::string windowAsWritten =
      fmt::format(" (loadEndAndStartNormalized [{}, {}])", window.x, window.y);
  for (size_t i = 1; i < marks.size(); ++i) {
    const TravelMark& low = marks[i - 1];
    const TravelMark& high = marks[i];
    // Only the last pair, the exit and its limit, leaves the load window out.
    const std::string written = i + 1 < marks.size() ? windowAsWritten : "";
    Require(high.strict ? low.at < high.at : low.at <= high.at,
            fmt::format("{} must lie {} {}{}", low.name, high.strict ? "below" : "at or below",
                        high.name, written));
  }
}

void BoltCarrier::OnFrame() {
  // The bolt moves first, so that the tilt follows this frame's handle position.
  UpdateHandleMovement();
  TiltGun();
}

void BoltCarrier::OnInteractionStateChanged(bool held) {
  if (held) {
    _haveToPlayReleaseSound = true;
    interactionStartNormalized = _handleNormalized;
  } else if (_handleNormalized <= TravelStep::kStartMark) {
    _haveToPlayReleaseSound = false;
  }
}

Routine BoltCarrier::AutoLoad() {
  // Holds the spring off during the run to the rear, where the case is thrown out and the next
  // round picked up. Once unlocked, the spring and not this routine brings the bolt to rest, which
  // is the hold-open position if nothing was fed.
  SetLockTransition(true);
  co_await RunTo(1);
  // A hand that let go of the bolt meanwhile may have ended the transition.
  SetInTransition(true);
  SetLockTransition(false);
}

void BoltCarrier::UpdateSoundsOnHandleMove(float last, float current) {
  const TravelStep step{last, current};
  if (step.Reaches() && IsInInteraction()) RestartSound(boltForwardAudio);
  if (step.ReturnsTo() && _haveToPlayReleaseSound) {
    // In the hand the sound stays armed for another stroke; after letting go it plays once.
    _haveToPlayReleaseSound = IsInInteraction();
    RestartSound(boltBackwardAudio);
  }
}

LinearInteractionDetector* BoltCarrier::AddHandleDetector(std::function<void(Vec3)> onMove) {
  return AddLinearDetector(handleMoveDelta.MoveDirection(), handle->GetGameObject(), *handle,
                           std::move(onMove));
}

void BoltCarrier::SpringTowardsRest() {
  const float rest = RestNormalized();
  // The second test matters for a bolt on hold-open whose limit drops: at 0.7 with rest 0.7 and a
  // new limit of 0.3, the clamp in SetNormalized takes it to 0.3. A bolt already ahead of its rest
  // is not pulled back to it.
  if (normalized > rest || normalized > MaxNormalized()) {
    SetNormalized(MoveTowards(normalized, rest, ReturnHandleSpeed() * Time::Delta()));
  }
  // The move itself may have fed a round, and so lifted the hold.
  if (normalized <= RestNormalized()) SetInTransition(false);
}

Routine BoltCarrier::RunTo(float end) {
  // Each step goes through SetNormalized, so a run ejects and feeds just as a drag does, and stops
  // at MaxNormalized even when `end` lies beyond it.
  return SimpleCoroutine::MoveTowardsEnumerator(
      normalized, end, [this](float value) { SetNormalized(value); }, {}, ReturnHandleSpeed());
}

void BoltCarrier::RequireShortOfExit(const char* field, const char* what, float travel) const {
  // A bolt resting at the exit or behind it would eject and feed there, hence the strict
  // comparison.
  Require(travel < bulletExitNormalized, field,
          fmt::format("{}, {}, must lie below bulletExitNormalized {}", travel, what,
                      bulletExitNormalized));
}

void BoltCarrier::TiltGun() {
  Gun& gun = GetGun();
  const float tilt = gun.GunRotation();
  if (IsInInteraction()) {
    // Pull is measured from where the hand took hold: from 0.5 to 0.75 is half of what was left,
    // so a range of [2, 10] gives a target of 5. The floor of 0.3 under the divisor keeps a grab
    // near the rear from tilting the gun sharply: from 0.9 to 0.95 counts as a sixth, not a half.
    const float pulled = (_handleNormalized - interactionStartNormalized) /
                         std::max(1 - interactionStartNormalized, kShortestTiltTravel);
    const float target =
        std::max(gunMinMaxRotationWhenDrag.x, pulled * gunMinMaxRotationWhenDrag.y);
    gun.SetGunRotation(Lerp(tilt, target, kTiltFollowRate * Time::Delta()));
  } else if (tilt != 0) {
    gun.SetGunRotation(MoveTowards(tilt, 0, kTiltReturnSpeed * Time::Delta()));
  }
}
