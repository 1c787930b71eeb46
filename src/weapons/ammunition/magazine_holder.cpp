/*
 * Moves a handle along a path in and out of the gun, carrying the magazine as its child. A drag
 * enters Interaction, and on release the holder either drops the magazine or slides it back. Drop
 * ends in Leaved with the part still disabled; Reload brings the magazine back and ends in Seat.
 * The reloading flag makes further drop and reload requests refuse while the handle is on its way
 * in.
 */
#include "weapons/ammunition/magazine_holder.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/log.h"
#include "engine/routines/waits.h"
#include "foundation/routines/simple_coroutine.h"
#include "weapons/guns/gun.h"
#include "weapons/require.h"

namespace {

constexpr float kDropSpeedFactor = 3;
constexpr float kInsertSpeedFactor = 5;
constexpr float kSeatedProgress = 0.001f;
constexpr float kOutProgress = 0.999f;
constexpr float kInSoundProgress = 0.3f;
/// How near its origin a magazine must stand to magazineHandle.
constexpr float kOnTheHandle = 0.001f;

void PlayClipIfCan(const AudioSource* source) {
  if (source) AudioSource::PlayClipAtPoint(source->Clip(), Vec3(0), source->Volume());
}

void PoseLike(Transform& piece, const Transform& point) {
  piece.SetPose(point.Position(), point.Rotation());
}

}  // namespace

Magazine* MagazineHolder::GetMagazine() const {
  for (Magazine* magazine : magazines) {
    if (magazine && magazine->GetGameObject().ActiveSelf()) return magazine;
  }
  return nullptr;
}

// The stretch to the leave point is taken as straight: 2 units of an 8 unit path give 0.25.
float MagazineHolder::LeavePointNormalized() const {
  return glm::distance(magHandleLeavePoint->Position(), magHandleOriginalPoint->Position()) /
         path.TotalLength();
}

void MagazineHolder::DropMagazine() {
  if (reloading || _currentState == State::AutoMoving || _currentState == State::Leaved) return;
  SetCurrentState(State::AutoMoving);
  GetGun().AddDisableParts({this});
  // Detached before it visibly moves, so its count reads 0 from the start of the drop.
  if (Magazine* magazine = GetMagazine()) magazine->SetAttached(false);
  StartLastingRoutine(Drop());
}

void MagazineHolder::Reload(Callback completed) {
  StartLastingRoutine(
      SimpleCoroutine::CoroutineEnumerator(ReloadEnumerator(), std::move(completed)));
}

void MagazineHolder::MoveHandleToDestroyPoint() { PoseLike(*magazineHandle, *magDestroyPoint); }

void MagazineHolder::Describe(Fields& fields) {
  BulletProviderHolder::Describe(fields);
  fields.Add("touchableGO", touchableGO);
  fields.Add("magazineHandle", magazineHandle);
  fields.Add("magHandleOriginalPoint", magHandleOriginalPoint);
  fields.Add("magHandleLeavePoint", magHandleLeavePoint);
  fields.Add("magHandleMaximumPoint", magHandleMaximumPoint);
  fields.Add("magDestroyPoint", magDestroyPoint);
  fields.Add("magazines", magazines);
  fields.Add("magHolderLeaveSpeed", magHolderLeaveSpeed);
  fields.Add("magHolderEngageSpeed", magHolderEngageSpeed);
  fields.Add("_magOutSound", _magOutSound);
  fields.Add("_magInSound", _magInSound);
  fields.Watch("CurrentState", _currentState);
}

void MagazineHolder::Validate() {
  Require(touchableGO && magazineHandle && magHandleOriginalPoint && magHandleLeavePoint &&
              magHandleMaximumPoint && magDestroyPoint,
          "touchableGO, magazineHandle and the four points must be set");
  // A speed of 0 would never bring the handle to the end of its path, and the sliding loop would
  // not finish.
  Require(magHolderLeaveSpeed > 0, "magHolderLeaveSpeed",
          fmt::format("must be above 0, not {}", magHolderLeaveSpeed));
  Require(magHolderEngageSpeed > 0, "magHolderEngageSpeed",
          fmt::format("must be above 0, not {}", magHolderEngageSpeed));
  for (const Ref<Magazine>& magazine : magazines) {
    const Transform& own = magazine->GetTransform();
    const std::string name = magazine->GetGameObject().Name();
    Require(own.Parent() == magazineHandle,
            "a magazine is a child of magazineHandle, and " + name + " is not");
    // FlyMagazine brings a magazine back to the handle's own origin, so one placed elsewhere would
    // not return to where it was.
    Require(glm::length(own.LocalPosition()) < kOnTheHandle,
            fmt::format("a magazine has its origin on magazineHandle, and {} lies {:.3g} units off",
                        name, glm::length(own.LocalPosition())));
  }
}

void MagazineHolder::OnCreate() {
  // The order sets the direction: progress is 0 at the original point, and a positive speed slides
  // outwards.
  for (Transform* point : {magHandleOriginalPoint, magHandleLeavePoint, magHandleMaximumPoint}) {
    path.AddTransform(point);
  }
}

void MagazineHolder::Init() {
  const DirectionProviderDelegate direction = [this] { return MoveDirectionProvider(); };
  _detector =
      AddLinearDetector(direction, *touchableGO, touchableGO->GetTransform(), [this](Vec3 move) {
        // DropMagazine leaves Interaction before its routine starts, so a drag still in progress
        // can't pull against it.
        if (_currentState == State::Interaction) MoveHandle(move);
      });
}

void MagazineHolder::OnDetectorInteractionStart(InteractionDetector&) {
  SetCurrentState(State::Interaction);
  PlayClipIfCan(_magOutSound);
}

void MagazineHolder::OnDetectorInteractionEnd(InteractionDetector&) {
  if (_currentState != State::Interaction || reloading) return;
  if (AbleToDropMagazine()) return DropMagazine();
  reloading = true;
  GetGun().AddDisableParts({this});
  StartLastingRoutine(ReturnTheMagazine());
}

void MagazineHolder::SetCurrentState(State state) {
  _currentState = state;
  // Leaved counts as in transition too, so after a drop this lasts until Seat sets None.
  SetInTransition(state != State::None);
}

SimpleTransformPath::Place MagazineHolder::HandlePlace() const {
  return path.Calculate(magazineHandle->Position());
}

Vec3 MagazineHolder::MoveDirectionProvider() const {
  return Unit(Vec3(Vec2(HandlePlace().direction), 0));
}

// Moves the handle and returns its place along the path, which the sliding loops use to tell when
// to stop. At the ends the handle takes the end point's exact pose, so rounding does not leave it
// slightly off.
float MagazineHolder::MoveHandle(Vec3 move) {
  const SimpleTransformPath::Place place = path.Calculate(magazineHandle->Position() + move);
  if (place.normalized >= kOutProgress) {
    PoseLike(*magazineHandle, *magHandleMaximumPoint);
  } else if (place.normalized <= 0) {
    PoseLike(*magazineHandle, *magHandleOriginalPoint);
  } else {
    magazineHandle->SetPose(place.correctedPosition, place.rotation);
  }
  return place.normalized;
}

float MagazineHolder::SlideHandle(float speed) {
  return MoveHandle(HandlePlace().direction * speed * Time::Delta());
}

// Both the return and the reload finish here. The magazine's rounds count again, the reloading
// flag is cleared and the part is no longer held disabled.
void MagazineHolder::Seat() {
  PoseLike(*magazineHandle, *magHandleOriginalPoint);
  if (Magazine* magazine = GetMagazine()) magazine->SetAttached(true);
  reloading = false;
  SetCurrentState(State::None);
  GetGun().RemoveDisableParts({this});
}

// The loop stops within a thousandth of the path, and Seat closes the rest. The event comes last,
// so listeners find the holder idle.
Routine MagazineHolder::ReturnTheMagazine() {
  while (SlideHandle(-magHolderEngageSpeed) > kSeatedProgress) co_await NextFrame();
  Seat();
  MagazineReturned.Raise();
}

Routine MagazineHolder::Drop() {
  while (SlideHandle(magHolderLeaveSpeed * kDropSpeedFactor) < kOutProgress) co_await NextFrame();
  co_await FlyMagazine(magDestroyPoint, magHolderLeaveSpeed);
  SetCurrentState(State::Leaved);
  MagazineLeaved.Raise();
}

Routine MagazineHolder::ReloadEnumerator() {
  if (reloading) {
    Log::Debug("already reloading");
    co_return;
  }
  reloading = true;
  // A detached Magazine is filled here but goes on reading 0 until Seat attaches it.
  if (IBulletProvider* provider = GetBulletProvider()) {
    provider->Reload(IBulletProvider::kFullReload);
  }
  co_await FlyMagazine(magazineHandle, magHolderEngageSpeed);

  const float speed = -magHolderEngageSpeed * kInsertSpeedFactor;
  for (float progress = 1; progress > kSeatedProgress;) {
    co_await NextFrame();
    // The sound belongs to the step that crosses 0.3, such as 0.34 to 0.27, and is not repeated on
    // the steps after it. Progress starts at 1, so even a first step that lands below 0.3 is
    // caught.
    const float last = std::exchange(progress, SlideHandle(speed));
    if (last >= kInSoundProgress && progress < kInSoundProgress) PlayClipIfCan(_magInSound);
  }
  Seat();
}

// The magazine stays below its handle, so that it hides, moves and scales with the weapon.
Routine MagazineHolder::FlyMagazine(Ref<Transform> to, float speed) {
  if (!GetMagazine()) co_return;
  const Ref<Transform> magazine = &GetMagazine()->GetTransform();
  const Vec3 start = magazine->LocalPosition();
  // The target is converted to the handle's space; when the target is the handle itself, this
  // gives zero.
  const Vec3 end = magazineHandle->InverseTransformPoint(to->Position());
  // Capturing by reference works because these locals live in the routine's frame until the
  // awaited flight ends.
  const auto place = [&](float share) { magazine->SetLocalPosition(Lerp(start, end, share)); };
  co_await SimpleCoroutine::MoveTowardsEnumerator(0, 1, place, {}, speed);
}
