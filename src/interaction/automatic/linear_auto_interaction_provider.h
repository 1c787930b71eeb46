#pragma once

#include "interaction/automatic/steady_auto_interaction_provider.h"
#include "interaction/detectors/linear_interaction_detector.h"

/// Drags along a linear detector's axis. Its speed is in screen pixels a second.
class LinearAutoInteractionProvider : public SteadyAutoInteractionProvider {
 public:
  static constexpr float kDefaultSpeed = 300;

  explicit LinearAutoInteractionProvider(LinearInteractionDetector& detector)
      : SteadyAutoInteractionProvider(kDefaultSpeed), _interactionDetector(&detector) {}

  void Start() override;
  void Update() override;

 private:
  Ref<LinearInteractionDetector> _interactionDetector;
};
