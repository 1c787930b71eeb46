#pragma once

#include <vector>

#include "engine/math.h"

namespace Game::Bounce {

using Points = std::vector<Vec3>;

/// A straight stretch of a shot's path.
struct Segment {
  Vec3 First;
  Vec3 Last;

  Vec3 Direction() const { return Unit(Last - First); }
  float Magnitude() const { return glm::distance(First, Last); }
  Vec3 RandomWithIn() const;
};

/// The corners of a shot's path.
struct Path {
  Points points;

  std::vector<Segment> Segments() const;
  float Length() const;
};

/// The first stretch of `points` that lies at or beyond `minX`.
Path ClipPathWithMinX(const Points& points, float minX);

}  // namespace Game::Bounce
