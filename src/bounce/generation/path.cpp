/*
 * Measures a shot's path, splits it into segments and cuts it at a plane of constant x.
 */
#include "bounce/generation/path.h"

#include "engine/random.h"
#include "foundation/utilities/geometry.h"

namespace Game::Bounce {

Vec3 Segment::RandomWithIn() const { return First + Direction() * Random::Range(0.f, Magnitude()); }

std::vector<Segment> Path::Segments() const {
  std::vector<Segment> segments;
  // Fewer than two points give no segments, and so a length of 0.
  for (size_t i = 1; i < points.size(); ++i) segments.push_back({points[i - 1], points[i]});
  return segments;
}

float Path::Length() const {
  float length = 0;
  for (const Segment& segment : Segments()) length += segment.Magnitude();
  return length;
}

// With minX at 0, corners at x = -2, 2, 4, -1 become 0, 2, 4, 0. Anything after the path first
// leaves the range is dropped, even if it returns.
Path ClipPathWithMinX(const Points& points, float minX) {
  const auto crossingBefore = [&](size_t i) {
    const Line3D line(points[i - 1], Unit(points[i] - points[i - 1]));
    return line.GetPointForX(minX).value_or(points[i]);
  };
  size_t i = 0;
  while (i < points.size() && points[i].x < minX) ++i;
  Path path;
  if (i == points.size()) return path;
  // A corner exactly on the limit is added by the loop below, so no crossing is needed.
  if (i > 0 && points[i].x > minX) path.points.push_back(crossingBefore(i));
  for (; i < points.size() && points[i].x >= minX; ++i) path.points.push_back(points[i]);
  if (i < points.size()) path.points.push_back(crossingBefore(i));
  return path;
}

}  // namespace Game::Bounce
