/*
 * Turns the base detector's drag callbacks into two plain events, one at the press and one at the
 * release.
 */
#pragma once

#include "interaction/detectors/interaction_detector.h"

/// Reports a press and its release.
class PointerInteractionDetector : public InteractionDetector {
 public:
  Event<> DetectPointerDown;
  Event<> DetectPointerUp;

  PointerInteractionDetector(GameObject* touchGo, IInteractionProvider* provider)
      : InteractionDetector(touchGo, provider) {}

 protected:
  void OnDragStart() override { DetectPointerDown.Raise(); }
  void OnDragEnd(Vec2 speed) override {
    // The base handles the end of the drag first, so listeners are told only after it has
    // finished.
    InteractionDetector::OnDragEnd(speed);
    DetectPointerUp.Raise();
  }
};
