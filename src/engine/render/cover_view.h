#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

/// Moves, turns and scales its object so that its sprite fills the main camera's view, at the depth
/// it stands at.
class CoverView : public Component {
 public:
  /// After whatever moves the camera.
  static constexpr int kExecutionOrder = 1000;

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  void Fit();

  /// The point, from 0 to 1, at which the sprite and the view coincide; the far side is cropped.
  Vec2 _anchor{0.5f};
  /// Distorts the sprite in place of cropping it.
  bool _stretch = false;
};
