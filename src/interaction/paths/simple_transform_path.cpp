/*
 * Carries a free point onto a chain of straight segments. `Calculate` picks the segment whose
 * start is nearest, measures how far along it the point lies, and lets `PlaceOn` turn that
 * distance into a full place. Lengths are measured anew on each call, so transforms may move
 * between calls.
 */
#include "interaction/paths/simple_transform_path.h"

#include "engine/errors.h"

SimpleTransformPath::Place SimpleTransformPath::Calculate(Vec3 point) const {
  if (SegmentCount() == 0) throw InvalidOperation("Path Not Found");

  const size_t index = SegmentStartingNearest(point);
  const Segment segment = SegmentAt(index);
  const Vec3 fromStart = point - segment.StartPoint.Position();
  const float along = glm::dot(fromStart, segment.Direction());

  // Past a corner the point keeps its distance from that corner, so a drag rounds it smoothly.
  if (along < 0) {
    if (index == 0) return PlaceOn(index, 0);
    // With transforms at (0, 0, 0), (10, 0, 0) and (10, 10, 0), the point (6, -3, 0) is 5 from the
    // corner, so it lands at 10 - 5 = 5 on the first segment, a normalized 5 / 20 = 0.25.
    return PlaceOn(index - 1, SegmentAt(index - 1).Length() - glm::length(fromStart));
  }
  if (along > segment.Length()) {
    if (index + 1 == SegmentCount()) return PlaceOn(index, segment.Length());
    return PlaceOn(index + 1, glm::distance(point, segment.EndPoint.Position()));
  }
  return PlaceOn(index, along);
}

float SimpleTransformPath::LengthOfFirst(size_t segments) const {
  float length = 0;
  for (size_t i = 0; i < segments; ++i) length += SegmentAt(i).Length();
  return length;
}

size_t SimpleTransformPath::SegmentStartingNearest(Vec3 point) const {
  const auto distanceTo = [&](size_t i) { return SqrLength(_transforms[i]->Position() - point); };
  size_t nearest = 0;
  // The last transform is left out because no segment starts there; on a tie the earlier segment
  // wins.
  for (size_t i = 1; i < SegmentCount(); ++i) {
    if (distanceTo(i) < distanceTo(nearest)) nearest = i;
  }
  return nearest;
}

SimpleTransformPath::Place SimpleTransformPath::PlaceOn(size_t index, float distance) const {
  const Segment segment = SegmentAt(index);
  return {.direction = segment.Direction(),
          .normalized = InverseLerp(0, TotalLength(), LengthOfFirst(index) + distance),
          .rotation = Lerp(segment.StartPoint.Rotation(), segment.EndPoint.Rotation(),
                           InverseLerp(0, segment.Length(), distance)),
          .correctedPosition = segment.StartPoint.Position() + segment.Direction() * distance};
}
