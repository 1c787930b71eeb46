#pragma once

#include <optional>
#include <variant>

#include "engine/math.h"

/// Where a ray enters a solid.
struct SurfacePoint {
  float distance = 0;
  Vec3 normal{0};
};

/// A convex shape about the origin of its own frame, placed in the world without scale.
struct Solid {
  struct Box {
    Vec3 halfSize;
  };
  /// Stands along y.
  struct Cylinder {
    float radius;
    float halfHeight;
  };

  using Shape = std::variant<Box, Cylinder>;

  /// Nothing for a ray that misses, starts inside or leaves the surface. `direction` is a unit.
  std::optional<SurfacePoint> Entry(Vec3 origin, Vec3 direction) const;
  /// 0 for a point inside.
  float DistanceTo(Vec3 point) const;

  Shape shape;
  Vec3 center;
  Quat rotation;
};
