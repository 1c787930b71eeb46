#pragma once

#include "interaction/automatic/steady_auto_interaction_provider.h"
#include "interaction/detectors/angular_interaction_detector.h"

/// Turns a pointer of its own about an angular detector's pivot. Its speed is in degrees a second.
class AngularAutoInteractionProvider : public SteadyAutoInteractionProvider,
                                       public IMousePointerProvider {
 public:
  static constexpr float kDefaultSpeed = 360;

  explicit AngularAutoInteractionProvider(AngularInteractionDetector& detector)
      : SteadyAutoInteractionProvider(kDefaultSpeed), _interactionDetector(&detector) {}

  /// How many pixels below the pivot the pointer begins.
  float Radius() const { return 1; }
  Vec2 MousePosition() const override { return _mousePosition; }
  void SetMousePosition(Vec2 position) { _mousePosition = position; }
  Camera& GetCamera() const;

  void Start() override;
  void Stop() override;
  void Update() override;

 private:
  Vec2 PivotOnScreen() const;
  void Turn(float degrees);

  Ref<AngularInteractionDetector> _interactionDetector;
  Vec2 _mousePosition{0};
};
