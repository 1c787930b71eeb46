/*
 * Turns a revolver's hammer along a normalized travel and decides when it catches. Drags and the
 * spring routine both move it through `SetNormalized`, which stores the travel, turns the
 * transform, raises `HammerMoved` and changes Locking to Locked at the lock point.
 * `RestNormalized` depends on that state, so the state has to be settled before `ReturnHandle`
 * picks its target.
 */
#include "weapons/revolver/revolver_hammer_holder.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "foundation/utilities/geometry.h"
#include "weapons/guns/gun.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"
#include "weapons/revolver/revolver_marks.h"

namespace {

constexpr float kSpringSpeed = 50;

}  // namespace

void RevolverHammerHolder::SetNormalized(float value) {
  const TravelStep step{std::exchange(_normalized, value), value};
  // Only a Locking hammer catches. One let go by `UnLock` is in None, so it falls past the lock
  // point without being caught again.
  if (_currentState == State::Locking && value >= _lockNormalized) _currentState = State::Locked;
  // With angles of 10 and 50, a travel of 0.5 puts the hammer at 10 + 40 * 0.5 = 30 degrees.
  const float angle =
      _minAndMaxLocalAngle.x + Angle::ToMinusOneEightyToOneEighty(Sweep()) * Clamp01(value);
  _hammer->SetLocalEulerAngles(VectorExtensions::WithZ(_hammer->LocalEulerAngles(), angle));
  HammerMoved.Raise(step.last, step.current);
  step.PlayEndSounds(_hammerStartSound, _hammerEndSound, RevolverMarks::kRest, RevolverMarks::kFar);
}

void RevolverHammerHolder::StartLocking() {
  if (IsCocked()) return;
  _transformCoroutine.Stop();
  _currentState = State::Locking;
}

void RevolverHammerHolder::UnLock() {
  if (!IsCocked()) return;
  // Cleared before the return, which would otherwise spring the hammer to its lock point instead
  // of to 0.
  _currentState = State::None;
  ReturnHandle();
}

void RevolverHammerHolder::ReturnHandle() {
  _transformCoroutine.Stop();
  // Chosen at the start and captured by value, so a change of state during the move does not
  // change the sound at its end.
  const Ref<AudioSource> sound = IsCocked() ? _hammerStartSound : _hammerEndSound;
  _transformCoroutine = MoveBySelf(
      _normalized, RestNormalized(), kSpringSpeed, [this](float value) { SetNormalized(value); },
      [sound] { RestartSound(sound); });
}

void RevolverHammerHolder::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("_hammer", _hammer);
  fields.Add("_minAndMaxLocalAngle", _minAndMaxLocalAngle);
  fields.Add("_lockNormalized", _lockNormalized);
  fields.Add("_direction", _direction);
  fields.Add("_hammerStartSound", _hammerStartSound);
  fields.Add("_hammerEndSound", _hammerEndSound);
  fields.Watch("Normalized", _normalized);
  fields.Watch("CurrentState", _currentState);
}

void RevolverHammerHolder::Validate() {
  Require(_hammer, "_hammer", "must be set");
  Require(_direction == TransformDirection::Forward, "_direction",
          fmt::format("is {}, but a hammer turns about Forward", EnumName(_direction)));
  // The drag divides by the sweep, so it must not be zero.
  Require(Sweep() != 0, "_minAndMaxLocalAngle",
          fmt::format("[{}, {}] gives the hammer no turn", _minAndMaxLocalAngle.x,
                      _minAndMaxLocalAngle.y));
  Require(_lockNormalized > RevolverMarks::kRest, "_lockNormalized",
          fmt::format("{} must be above {}, where the hammer is at rest", _lockNormalized,
                      RevolverMarks::kRest));
  RequireLockBeforeShot();
}

// A pull draws the hammer along only until the trigger fires, which a hammer not yet cocked
// can't do.
void RevolverHammerHolder::RequireLockBeforeShot() const {
  const Gun* gun = GetComponentInParent<Gun>();
  const TriggerController* trigger = gun ? gun->GetTriggerController() : nullptr;
  if (!trigger) return;
  Require(_lockNormalized < trigger->ActivateNormalized(), "_lockNormalized",
          fmt::format("{} must be below {}, the trigger's activateNormalized", _lockNormalized,
                      trigger->ActivateNormalized()));
}

void RevolverHammerHolder::OnFirstFrame() {
  AddAngularDetector(_direction, *_hammer, [this](float degrees) {
    // Degrees become a share of the sweep: 10 degrees of 40 add 0.25. The lower bound is the lock
    // point once the hammer is cocked, so a drag cannot lower it past there.
    SetNormalized(std::clamp(_normalized + degrees / Sweep(), RestNormalized(), 1.f));
  });
}

void RevolverHammerHolder::OnDetectorInteractionStart(InteractionDetector&) {
  // `StartLocking` returns early for a cocked hammer, so the spring has to be stopped here for the
  // hand to take that one over too.
  _transformCoroutine.Stop();
  StartLocking();
}
