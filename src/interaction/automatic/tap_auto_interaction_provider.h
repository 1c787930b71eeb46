#pragma once

#include "interaction/detectors/tap_interaction_detector.h"

/// Presses and releases a tap detector's object, all inside `Start`.
class TapAutoInteractionProvider : public Tracked, public IAutoInteractionProvider {
 public:
  explicit TapAutoInteractionProvider(const TapInteractionDetector& detector)
      : _touchGo(detector.TouchGo()) {}

  void Start() override {
    DragStart.Raise(_touchGo);
    Stop();
  }
  void Stop() override { DragEnd.Raise(Vec2(0)); }

 private:
  Ref<GameObject> _touchGo;
};
