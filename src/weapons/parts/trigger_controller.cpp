/*
 * Turns a drag, the spring's steps or another part's call into one number, the trigger's travel,
 * and reports it through two events. They all go through the virtual `SetNormalized`, so the
 * subclass's lever follows whichever of them drives the trigger. The lock decides who has the
 * travel: locking stops the spring and keeps the part in transition, and unlocking starts the
 * spring, which ends the transition once the trigger is at rest.
 */
#include "weapons/parts/trigger_controller.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

namespace {

constexpr float kSpringSpeed = 8;

}  // namespace

// `HandleMoved` is raised before the activation is judged, so its listeners still read the old
// `IsActivated`.
void TriggerController::SetNormalized(float value) {
  RequireTransition();
  const TravelStep step = MovePiece(_handleTransformDelta, _normalized, value);
  step.PlayEndSounds(_triggerDeActivateSound, _triggerActivateSound);
  HandleMoved.Raise(step.last, step.current);
  const bool activated = step.current >= activateNormalized;
  // Raised only on a crossing. With the activation point at 0.6, travels of 0.5, 0.7 and 0.8 raise
  // true once, and going back to 0.5 raises false once.
  if (std::exchange(_isActivated, activated) != activated) ActivateStateChanged.Raise(activated);
}

void TriggerController::SetLockTransition(bool lock) {
  _lockTransition = lock;
  // A spring still running would pull a held trigger back.
  _triggerCoroutine.Stop();
  if (lock) return SetInTransition(true);
  // The transition must last until the spring is done, because each of its steps calls
  // `SetNormalized`, which needs one.
  _triggerCoroutine = MoveBySelf(
      _normalized, 0, kSpringSpeed, [this](float value) { SetNormalized(value); },
      [this] { SetInTransition(false); });
}

void TriggerController::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("_handle", _handle);
  fields.Add("_handleTransformDelta", _handleTransformDelta);
  fields.Add("activateNormalized", activateNormalized);
  fields.Add("_triggerActivateSound", _triggerActivateSound);
  fields.Add("_triggerDeActivateSound", _triggerDeActivateSound);
  fields.Watch("Normalized", _normalized);
  fields.Watch("IsActivated", _isActivated);
}

void TriggerController::Validate() {
  Require(_handle, "_handle must be set");
  // Zero is refused because the comparison in `SetNormalized` is `>=`, which would make a trigger
  // at rest count as activated.
  Require(activateNormalized > 0 && activateNormalized <= 1, "activateNormalized",
          fmt::format("must lie above 0 and at most 1, not {}", activateNormalized));
  RequireTravel(_handleTransformDelta);
}

void TriggerController::OnDetectorInteractionEnd(InteractionDetector&) {
  SetLockTransition(false);
  Time::SetScale(1);
}

void TriggerController::Init() {
  _handleTransformDelta.SetTransform(_handle);
  _detector = AddDragDetector(_handleTransformDelta,
                              [this](float share) { SetNormalized(_normalized + share); });
}

void TriggerControllerWithSafty::SetNormalized(float value) {
  TriggerController::SetNormalized(value);
  // A pull of 0.25 gives the lever half its turn, and a pull of 0.5 the whole of it.
  _safetyHandle->SetLocalRotation(_safetyHandleDelta.GetLocalRotation(2 * value));
}

void TriggerControllerWithSafty::Describe(Fields& fields) {
  TriggerController::Describe(fields);
  fields.Add("_safetyHandle", _safetyHandle);
  fields.Add("_safetyHandleDelta", _safetyHandleDelta);
}

void TriggerControllerWithSafty::Validate() {
  TriggerController::Validate();
  Require(_safetyHandle, "_safetyHandle must be set");
}

void TriggerControllerWithSafty::Init() {
  TriggerController::Init();
  _safetyHandleDelta.SetTransform(_safetyHandle);
}
