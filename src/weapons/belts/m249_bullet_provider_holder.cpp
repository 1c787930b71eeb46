/*
 * Turns finger movement on the cover into a position from 0 to 1 and, on release, springs the
 * cover to one of its ends. A swing that completes takes the bolt and trigger out of use or gives
 * them back. With the cover fully open, a tap on the belt starts two routines side by side, one
 * for the spent links and one for the belt. Holding, springing and changing the belt each keep the
 * part in transition, so it ends only when all three are over.
 */
#include "weapons/belts/m249_bullet_provider_holder.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/waits.h"
#include "foundation/routines/simple_coroutine.h"
#include "weapons/guns/gun.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

namespace {

constexpr double kAjar = 0.01f;
// Slightly looser than `IsCoverOpen`, which needs a full 1. A tap on the belt has to meet both, a
// direct call to `Reload` just this one.
constexpr float kWideOpen = 0.99f;
constexpr float kSpringSpeed = 3;
constexpr float kBeltMoveSeconds = 1;
constexpr float kLinkDropSeconds = 0.5f;
constexpr float kLinkDropDistance = 16;
constexpr float kPauseAfterDrop = 0.5f;
constexpr float kPauseBeforeRaise = 0.3f;

// In local space, so that the piece finds its seat again on a gun that has moved meanwhile.
Routine Slide(Ref<Transform> piece, Vec3 to, float seconds) {
  const auto place = [piece, from = piece->LocalPosition(), to](float share) {
    piece->SetLocalPosition(Lerp(from, to, share));
  };
  // The share runs from 0 to 1, so the speed is the inverse of the time: half a second gives 2 a
  // second.
  return SimpleCoroutine::MoveTowardsEnumerator(0, 1, place, {}, 1 / seconds);
}

}  // namespace

void M249BulletProviderHolder::SetHandleNormalized(float value) {
  // The hold or the spring must have put the part in transition before the cover is moved.
  RequireTransition();
  const TravelStep step = MovePiece(_handleTransformDelta, _handleNormalized, value);
  // Raised after the move, so listeners already see the new position.
  if (step.ReturnsTo(kAjar)) StopClosed.Raise();
  if (step.Reaches(kAjar)) StartOpen.Raise();
}

void M249BulletProviderHolder::SetLockTransition(bool lock) {
  // Setting the same value again does nothing, so a second release cannot start a second swing.
  if (std::exchange(_lockTransition, lock) == lock) return;
  // Stops a swing under way, or it would go on moving the cover against the finger.
  _handleCoroutine.Stop();
  // Set before the transition is updated, so there is no gap between the hold and the spring. A
  // grab clears it here, since the interrupted swing never got to do so.
  _springing = !lock;
  UpdateTransition();
  if (!lock) Release();
}

bool M249BulletProviderHolder::CanReload() const {
  return HandleNormalized() > kWideOpen && !_changingBullet;
}

void M249BulletProviderHolder::Reload(Callback onComplete) {
  // A refused reload drops `onComplete` without calling it.
  if (!CanReload()) return;
  // Set before the routines start, so another tap meanwhile fails `CanReload`.
  SetChangingBullet(true);
  StartLastingRoutine(ChangeBulletLink());
  StartLastingRoutine(ChangeBulletBelt(std::move(onComplete)));
}

void M249BulletProviderHolder::Describe(Fields& fields) {
  BulletProviderHolder::Describe(fields);
  fields.Add("_belt", _belt);
  fields.Add("_LinkHolder", _LinkHolder);
  fields.Add("_handle", _handle);
  fields.Add("_handleTransformDelta", _handleTransformDelta);
  fields.Add("_activateNormalized", _activateNormalized);
  fields.Add("_dropDistance", _dropDistance);
  fields.Add("_coverOpenAudio", _coverOpenAudio);
  fields.Add("_coverCloseAudio", _coverCloseAudio);
  fields.Add("_beltChangeAudio", _beltChangeAudio);
  fields.Add("_beltChangeFinishAudio", _beltChangeFinishAudio);
  fields.Add("_onCoverTouchAudio", _onCoverTouchAudio);
  fields.Watch("HandleNormalized", _handleNormalized);
  fields.Watch("ChangingBullet", _changingBullet);
}

void M249BulletProviderHolder::Validate() {
  Require(_belt && _LinkHolder && _handle, "_belt, _LinkHolder and _handle must be set");
  Require(!_handleTransformDelta.IsPositionMainDriver(),
          "Cannot be position driver: _handleTransformDelta turns the cover, so its "
          "_isPositionMainDriver must be false");
  RequireTravel(_handleTransformDelta);
  // At 1 no swing could ever complete, as the travel cannot exceed 1.
  Require(_activateNormalized > 0 && _activateNormalized < 1, "_activateNormalized",
          fmt::format("must lie between 0 and 1, not {}", _activateNormalized));
}

void M249BulletProviderHolder::OnFirstFrame() {
  _handleTransformDelta.SetTransform(_handle);
  _coverDetector =
      AddAngularDetector(_handleTransformDelta.RotDirection(), *_handle, [this](float degrees) {
        SetHandleNormalized(HandleNormalized() +
                            _handleTransformDelta.GetDeltaNormalizedOfAngle(degrees));
      });
  _beltDetector = AddTapDetector(_belt->GetGameObject(), [this] {
    if (IsCoverOpen()) Reload();
  });
}

void M249BulletProviderHolder::OnDetectorInteractionStart(InteractionDetector&) {
  SetLockTransition(true);
  RestartSound(_onCoverTouchAudio);
}

void M249BulletProviderHolder::Release() {
  // Travel is measured from the end where the cover last rested. With a threshold of 0.3, an open
  // cover let go at 0.6 has travelled 0.4 and shuts; a shut one let go at 0.2 falls back.
  const float travel = _lastOrCurrentOpen ? 1 - HandleNormalized() : HandleNormalized();
  const bool completes = travel > _activateNormalized;
  _currentTargetOpen = completes ? !_lastOrCurrentOpen : _lastOrCurrentOpen;
  if (!completes) RestartSound(_coverCloseAudio);
  _handleCoroutine = MoveBySelf(
      HandleNormalized(), _currentTargetOpen ? 1 : 0, kSpringSpeed,
      [this](float value) { SetHandleNormalized(value); },
      [this, completes] {
        // Updated only on arrival, so a cover caught in mid-swing still measures its travel from
        // the end it had left.
        _lastOrCurrentOpen = _currentTargetOpen;
        _springing = false;
        UpdateTransition();
        // A cover that fell back is where it was, so the other parts need no change.
        if (completes) OnSwingCompleted();
      });
}

void M249BulletProviderHolder::OnSwingCompleted() {
  RestartSound(_coverOpenAudio);
  Gun& gun = GetGun();
  const Gun::Parts parts{gun.GetBoltCarrier(), gun.GetTriggerController()};
  // Each completed swing flips the state, so adding to the gun's list and removing from it
  // strictly alternate.
  if (_lastOrCurrentOpen) return gun.AddDisableParts(parts);
  gun.RemoveDisableParts(parts);
}

// Through the gun's list, the part ends up with whatever the gun's `Interaction` has become.
void M249BulletProviderHolder::SetChangingBullet(bool changing) {
  _changingBullet = changing;
  UpdateTransition();
  if (changing) return GetGun().AddDisableParts({this});
  GetGun().RemoveDisableParts({this});
}

Routine M249BulletProviderHolder::ChangeBulletBelt(Callback onFinished) {
  RestartSound(_beltChangeAudio);
  const Ref<Transform> belt = &_belt->GetTransform();
  const Vec3 seat = belt->LocalPosition();
  const Vec3 below = seat - kUp * _dropDistance;
  // An empty belt has no rounds to show leaving, so it skips the slide and is simply placed below.
  if (_belt->CurrentBullets() > 0) co_await Slide(belt, below, kBeltMoveSeconds);
  belt->SetLocalPosition(below);
  co_await Seconds(kPauseAfterDrop);

  // Done while the belt is down, so the new rounds rise into view with it.
  _belt->Reload(IBulletProvider::kFullReload);
  co_await Seconds(kPauseBeforeRaise);
  co_await Slide(belt, seat, kBeltMoveSeconds);

  // Cleared before the callback, which may therefore start another reload if the cover is still
  // open.
  SetChangingBullet(false);
  Invoke(onFinished);
  RestartSound(_beltChangeFinishAudio);
}

Routine M249BulletProviderHolder::ChangeBulletLink() {
  const Vec3 seat = _LinkHolder->LocalPosition();
  co_await Slide(_LinkHolder, seat - kUp * kLinkDropDistance, kLinkDropSeconds);
  co_await Seconds(kPauseAfterDrop);
  GameObject& strip = _LinkHolder->GetGameObject();
  // The links must be hidden before the holder goes back, or the spent strip would reappear at its
  // seat. With rounds left on the belt this happens after about 1 second, ahead of the new belt at
  // about 1.5.
  for (auto* link : strip.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
    link->SetEnabled(false);
  }
  _LinkHolder->SetLocalPosition(seat);
}
