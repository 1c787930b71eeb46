#pragma once

#include "engine/math.h"

/// Where a camera stands and looks while it draws.
struct View {
  Mat4 viewProjection{1};
  Vec3 eye{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  bool orthographic = true;

  /// The direction in which the camera sees that point.
  Vec3 RayAt(Vec3 point) const { return orthographic ? forward : glm::normalize(point - eye); }
};
