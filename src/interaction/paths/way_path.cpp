/*
 * Finds a pose on a chain of points where each leg takes a share of the travel set by its weight,
 * not by its length.
 */
#include "interaction/paths/way_path.h"

#include "engine/assets/fields.h"

void WayPathPoint::Describe(Fields& fields) {
  fields.Add("point", point);
  fields.Add("speedFactor", speedFactor);
}

void WayPath::Describe(Fields& fields) {
  fields.Add("startPoint", startPoint);
  fields.Add("pathPoints", pathPoints);
}

float WayPath::TotalFactor() const {
  float total = 0;
  for (const WayPathPoint& stop : pathPoints) total += stop.speedFactor;
  return total;
}

WayPath::Pose WayPath::CalculateValues(float normalized) const {
  if (pathPoints.empty()) throw InvalidOperation("A way path needs at least one point");

  const float reached = TotalFactor() * normalized;
  Ref<Transform> from = startPoint;
  float before = 0;
  for (const WayPathPoint& to : pathPoints) {
    const float after = before + to.speedFactor;
    // With factors 1 and 3, a normalized 0.5 reaches 2 of 4: past the first leg, and (2 - 1) / 3 =
    // 1/3 into the second. At 1 or more no leg matches, and the last point's pose is returned.
    if (reached < after) {
      const float t = InverseLerp(before, after, reached);
      return {Lerp(from->Position(), to.point->Position(), t),
              Lerp(from->Rotation(), to.point->Rotation(), t)};
    }
    from = to.point;
    before = after;
  }
  return {from->Position(), from->Rotation()};
}
