#pragma once

#include "interaction/detectors/interaction_detector.h"

/// Reports a tap at the moment of the press.
class TapInteractionDetector : public InteractionDetector {
 public:
  Event<> DetectTap;

  TapInteractionDetector(GameObject* touchGo, IInteractionProvider* provider)
      : InteractionDetector(touchGo, provider) {}

 protected:
  void OnDragStart() override { DetectTap.Raise(); }
};
