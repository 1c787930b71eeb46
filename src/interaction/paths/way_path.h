#pragma once

#include <vector>

#include "engine/scene/transform.h"

/// One stop of a `WayPath`.
struct WayPathPoint {
  Ref<Transform> point;
  /// The share of the whole path that the way to this point takes.
  float speedFactor = 1;

  void Describe(Fields& fields);
};

/// A chain of weighted points in world space, along which a cartridge is carried.
struct WayPath {
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  Ref<Transform> startPoint;
  std::vector<WayPathPoint> pathPoints;

  void Describe(Fields& fields);

  float TotalFactor() const;
  /// The pose at this share of the path, which needs at least one point.
  Pose CalculateValues(float normalized) const;
};
