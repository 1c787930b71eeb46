#include "weapons/bolts/bolt_carrier.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "foundation/routines/simple_coroutine.h"
#include "weapons/guns/gun.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

namespace {

constexpr float kClosed = 0.001f;
constexpr float kLatestExit = 0.99f;
constexpr float kTiltFollowRate = 10;
constexpr float kTiltReturnSpeed = 10;
constexpr float kShortestTiltTravel = 0.3f;

}  // namespace

bool BoltCarrier::Loaded() const { return _lockedBullet && normalized <= kClosed; }

void BoltCarrier::SetMaxNormalized(float limit) {
  maxNormalized = limit;
  if (normalized > limit) SetNormalized(limit);
}

void BoltCarrier::SetNormalized(float value) {
  const float last = std::exchange(normalized, std::clamp(value, 0.f, MaxNormalized()));
  if (!IsHandleSplit()) SetHandleNormalized(normalized);
  OnNormalizeChanged(last, normalized);
  HandleMoved.Raise(normalized);
}

void BoltCarrier::SetHandleNormalized(float value) {
  const float last = std::exchange(_handleNormalized, Clamp01(value));
  if (last == _handleNormalized) return;
  handle->SetLocalPosition(handleMoveDelta.GetLocalPosition(_handleNormalized));
  UpdateSoundsOnHandleMove(last, _handleNormalized);
  OnHandleNormalizedChanged(last, _handleNormalized);
}

void BoltCarrier::SetLockTransition(bool lock) {
  if (std::exchange(_lockHandleTransition, lock) != lock && lock) SetInTransition(true);
}

void BoltCarrier::UnlockReturnLocked() {
  if (!LockHandleIfNoBullet()) throw InvalidOperation("The Bolt Carrier is not Lock Type");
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
  Require(handle && handle != &GetTransform(),
          "handle must be an object other than the bolt's own");
  Require(bulletPrefab && !throwToPoints.empty(), "bulletPrefab and throwToPoints must be set");
  Require(load.innerBulletPoint && load.outerBulletPoint && load.wayPath.startPoint &&
              !load.wayPath.pathPoints.empty(),
          "loadBulletDetails needs its two points and a way path");
  Require(handleReturnSpeed > 0, "handleReturnSpeed must be above 0");
  const Vec2 window = load.loadEndAndStartNormalized;
  Require(0 < PushStartNormalize() && PushStartNormalize() <= window.x && window.x < window.y &&
              window.y <= bulletExitNormalized && bulletExitNormalized <= kLatestExit,
          "0 < PushStartNormalize <= load end < load start <= bulletExitNormalized <= 0.99");
  if (LockHandleIfNoBullet()) RequireShortOfExit(LockedNormalizedOfHandle());
}

void BoltCarrier::OnFrame() {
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
  if (normalized > rest || normalized > MaxNormalized()) {
    SetNormalized(MoveTowards(normalized, rest, ReturnHandleSpeed() * Time::Delta()));
  }
  // The move itself may have fed a round, and so lifted the hold.
  if (normalized <= RestNormalized()) SetInTransition(false);
}

Routine BoltCarrier::RunTo(float end) {
  return SimpleCoroutine::MoveTowardsEnumerator(
      normalized, end, [this](float value) { SetNormalized(value); }, {}, ReturnHandleSpeed());
}

void BoltCarrier::RequireShortOfExit(float travel) const {
  Require(travel < bulletExitNormalized,
          "the safety limit and the hold-open position lie below bulletExitNormalized");
}

void BoltCarrier::TiltGun() {
  Gun& gun = GetGun();
  const float tilt = gun.GunRotation();
  if (IsInInteraction()) {
    const float pulled = (_handleNormalized - interactionStartNormalized) /
                         std::max(1 - interactionStartNormalized, kShortestTiltTravel);
    const float target =
        std::max(gunMinMaxRotationWhenDrag.x, pulled * gunMinMaxRotationWhenDrag.y);
    gun.SetGunRotation(Lerp(tilt, target, kTiltFollowRate * Time::Delta()));
  } else if (tilt != 0) {
    gun.SetGunRotation(MoveTowards(tilt, 0, kTiltReturnSpeed * Time::Delta()));
  }
}
