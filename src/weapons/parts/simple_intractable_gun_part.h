#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "interaction/detectors/angular_interaction_detector.h"
#include "interaction/detectors/linear_interaction_detector.h"
#include "interaction/detectors/tap_interaction_detector.h"
#include "interaction/paths/transform_delta.h"
#include "weapons/parts/gun_part.h"

class BoxCollider2D;

/// The base of every concrete part: it owns the detectors and turns their drags into its own
/// interaction. Parts make their detectors on their first frame, and move by lasting routines, so
/// that a weapon hidden in mid-motion finishes the motion when it is shown again.
class SimpleIntractableGunPart : public IntractableGunPart {
 public:
  IInteractionProvider* InteractionProvider() const override { return _interactionProvider; }
  void SetInteractionProvider(IInteractionProvider* provider) override;
  bool EnableInteraction() const override { return _enableInteraction; }
  void SetEnableInteraction(bool enable) override;
  bool IsInInteraction() const override { return _isInInteraction; }
  bool IsInTransition() const override { return _isInTransition; }

 protected:
  void Describe(Fields& fields) override;
  void OnDestroy() override;

  void SetInInteraction(bool value) override;
  void SetInTransition(bool value) override;
  /// Throws unless the part is in transition, as it must be for its travel to be written.
  void RequireTransition() const;

  /// Registers the detector, and gives it the part's provider and on/off state.
  void AddInteractionDetector(const std::shared_ptr<InteractionDetector>& detector);
  void RemoveInteractionDetector(const InteractionDetector& detector);

  /// These make and register a detector, which lives as long as the part.
  TapInteractionDetector* AddTapDetector(GameObject& touchGo, Callback onTap);
  /// `direction` is a `TransformDirection` of the target or a `DirectionProviderDelegate`.
  template <class Direction>
  LinearInteractionDetector* AddLinearDetector(Direction direction, GameObject& touchGo,
                                               Transform& target, std::function<void(Vec3)> onMove);
  AngularInteractionDetector* AddAngularDetector(TransformDirection axis, Transform& pivot,
                                                 std::function<void(float)> onTurn);
  /// Slides or turns, as the bound `delta` does, and reports each drag as a share of its travel.
  InteractionDetector* AddDragDetector(const TransformDelta& delta,
                                       std::function<void(float)> onDrag);

  /// Runs a value from `start` to `end` at `speed` a second, the first step at once. Stopping the
  /// handle skips `onFinished`.
  RoutineHandle MoveBySelf(float start, float end, float speed, std::function<void(float)> onFrame,
                           Callback onFinished = {});

  virtual void OnInteractionProviderChanged(IInteractionProvider*) {}
  virtual void OnEnableInteractionStateChanged(bool enable);
  virtual void OnTransitionStateChanged(bool) {}
  virtual void OnInteractionStateChanged(bool) {}
  virtual void DetectorOnInteractionEnd(InteractionDetector& detector);
  /// The grab and the release: the first detector to claim a drag, and the last to let it go.
  virtual void OnDetectorInteractionStart(InteractionDetector&) {}
  virtual void OnDetectorInteractionEnd(InteractionDetector&) {}

 private:
  void DetectorOnInteractionStart(InteractionDetector& detector);
  bool IsAnotherInInteraction(const InteractionDetector& detector) const;

  std::vector<Ref<BoxCollider2D>> interactableColliders;
  std::vector<std::shared_ptr<InteractionDetector>> interactionDetectors;
  Ref<IInteractionProvider> _interactionProvider;
  bool _enableInteraction = false;
  bool _isInInteraction = false;
  bool _isInTransition = false;
};

template <class Direction>
LinearInteractionDetector* SimpleIntractableGunPart::AddLinearDetector(
    Direction direction, GameObject& touchGo, Transform& target, std::function<void(Vec3)> onMove) {
  const auto detector =
      std::make_shared<LinearInteractionDetector>(direction, &touchGo, &target, nullptr);
  detector->DetectLinearMove.Add(this, std::move(onMove));
  AddInteractionDetector(detector);
  return detector.get();
}
