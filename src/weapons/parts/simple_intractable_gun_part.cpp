/*
 * Joins a part's detectors into a single interaction. Each detector gets the part's provider and
 * on/off state when it is added and whenever these change. Its start and end events pass through a
 * filter, so that several detectors on one part give one grab and one release. Derived parts react
 * in the virtual hooks, and the setters raise the public events when a value really changes.
 */
#include "weapons/parts/simple_intractable_gun_part.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/errors.h"
#include "engine/physics/box_collider_2d.h"
#include "foundation/routines/simple_coroutine.h"

void SimpleIntractableGunPart::SetInteractionProvider(IInteractionProvider* provider) {
  _interactionProvider = provider;
  for (const auto& detector : interactionDetectors) detector->SetInteractionProvider(provider);
  OnInteractionProviderChanged(provider);
}

void SimpleIntractableGunPart::SetEnableInteraction(bool enable) {
  _enableInteraction = enable;
  // Reaches the detectors registered so far; later ones take the stored flag in
  // AddInteractionDetector.
  for (const auto& detector : interactionDetectors) detector->SetEnableInteraction(enable);
  OnEnableInteractionStateChanged(enable);
}

void SimpleIntractableGunPart::Describe(Fields& fields) {
  IntractableGunPart::Describe(fields);
  fields.Add("interactableColliders", interactableColliders);
}

void SimpleIntractableGunPart::OnDestroy() {
  IntractableGunPart::OnDestroy();
  // Disposed explicitly, since a shared pointer held elsewhere could keep a detector alive after
  // the part.
  for (const auto& detector : interactionDetectors) detector->Dispose();
}

void SimpleIntractableGunPart::SetInInteraction(bool value) {
  // Repeated values stop here, so start and end events alternate. The flag is stored first, then
  // the part's own hook runs, then outside listeners are told.
  if (std::exchange(_isInInteraction, value) == value) return;
  OnInteractionStateChanged(value);
  (value ? InteractionStart : InteractionEnd).Raise(*this);
}

void SimpleIntractableGunPart::SetInTransition(bool value) {
  if (std::exchange(_isInTransition, value) == value) return;
  OnTransitionStateChanged(value);
  TransitionStateChanged.Raise(*this, value);
}

void SimpleIntractableGunPart::RequireTransition() const {
  if (!_isInTransition) throw InvalidOperation("Cannot Change if not in transition");
}

void SimpleIntractableGunPart::AddInteractionDetector(
    const std::shared_ptr<InteractionDetector>& detector) {
  // A second registration would subscribe the part to the same events twice.
  if (std::count(interactionDetectors.begin(), interactionDetectors.end(), detector) > 0) {
    throw InvalidOperation("Already Added!");
  }
  // The handlers capture a raw pointer: a shared one, stored in the detector's own event, would
  // make the detector keep itself alive.
  InteractionDetector* added = detector.get();
  // Detectors are built with a null provider, often after the part was given one, so they catch up
  // here.
  added->SetInteractionProvider(_interactionProvider);
  added->SetEnableInteraction(_enableInteraction);
  added->InteractionStart.Add(this,
                              [this, added](IIntractable&) { DetectorOnInteractionStart(*added); });
  added->InteractionEnd.Add(this,
                            [this, added](IIntractable&) { DetectorOnInteractionEnd(*added); });
  interactionDetectors.push_back(detector);
}

void SimpleIntractableGunPart::RemoveInteractionDetector(const InteractionDetector& detector) {
  // Matched by address; a detector that isn't registered changes nothing.
  std::erase_if(interactionDetectors, [&](const auto& own) { return own.get() == &detector; });
}

TapInteractionDetector* SimpleIntractableGunPart::AddTapDetector(GameObject& touchGo,
                                                                 Callback onTap) {
  const auto detector = std::make_shared<TapInteractionDetector>(&touchGo, nullptr);
  // The handler is attached before registration, so the detector is complete once it gets a
  // provider.
  detector->DetectTap.Add(this, std::move(onTap));
  AddInteractionDetector(detector);
  return detector.get();
}

AngularInteractionDetector* SimpleIntractableGunPart::AddAngularDetector(
    TransformDirection axis, Transform& pivot, std::function<void(float)> onTurn) {
  const auto detector =
      std::make_shared<AngularInteractionDetector>(axis, &pivot.GetGameObject(), &pivot, nullptr);
  detector->DetectRotate.Add(this, std::move(onTurn));
  AddInteractionDetector(detector);
  return detector.get();
}

InteractionDetector* SimpleIntractableGunPart::AddDragDetector(const TransformDelta& delta,
                                                               std::function<void(float)> onDrag) {
  // The delta must already be bound to its transform.
  Transform& piece = *delta.GetTransform();
  if (delta.IsPositionMainDriver()) {
    return AddLinearDetector(
        delta.MoveDirection(), piece.GetGameObject(), piece,
        [&delta, onDrag](Vec3 move) { onDrag(delta.GetDeltaNormalizedOfDistance(move)); });
  }
  return AddAngularDetector(delta.RotDirection(), piece, [&delta, onDrag](float degrees) {
    onDrag(delta.GetDeltaNormalizedOfAngle(degrees));
  });
}

RoutineHandle SimpleIntractableGunPart::MoveBySelf(float start, float end, float speed,
                                                   std::function<void(float)> onFrame,
                                                   Callback onFinished) {
  return StartLastingRoutine(SimpleCoroutine::MoveTowardsEnumerator(start, end, std::move(onFrame),
                                                                    std::move(onFinished), speed));
}

void SimpleIntractableGunPart::OnEnableInteractionStateChanged(bool enable) {
  // The default hook switches the listed colliders along with the detectors; an override that
  // doesn't call it leaves them as they are.
  for (const Ref<BoxCollider2D>& collider : interactableColliders) collider->SetEnabled(enable);
}

void SimpleIntractableGunPart::DetectorOnInteractionStart(InteractionDetector& detector) {
  // A detector that joins while another holds the part starts nothing new.
  if (IsAnotherInInteraction(detector)) return;
  // The part is in interaction before the grab hook runs, and InteractionStart has been raised by
  // then.
  SetInInteraction(true);
  OnDetectorInteractionStart(detector);
}

void SimpleIntractableGunPart::DetectorOnInteractionEnd(InteractionDetector& detector) {
  // If A grabs and then B, A's release returns here because B still holds; B's release ends the
  // interaction. An end without a counted start is dropped too.
  if (!_isInInteraction || IsAnotherInInteraction(detector)) return;
  // The release hook runs while the part still counts as in interaction, the reverse of the order
  // at the start.
  OnDetectorInteractionEnd(detector);
  SetInInteraction(false);
}

bool SimpleIntractableGunPart::IsAnotherInInteraction(const InteractionDetector& detector) const {
  // The detector itself is left out, so the answer doesn't depend on whether its own flag changes
  // before or after its event.
  return std::any_of(
      interactionDetectors.begin(), interactionDetectors.end(),
      [&](const auto& other) { return other.get() != &detector && other->IsInInteraction(); });
}
