/*
 * Traces a shot as a list of points by casting a ray, passing through what it hits and starting a
 * new ray at each wall that reflects. Each candidate point goes through one terminator, which
 * keeps the length and bounces so far and shortens the path where a limit is reached. The
 * terminator is shared by the whole recursion, so the limits hold for the path and not for a
 * single ray.
 */
#include "bounce/path/bullet_path_calculator.h"

#include <array>

#include "engine/errors.h"

namespace Game::Bounce {
namespace {

constexpr float kFirstReach = 10;
constexpr float kLaterReach = 20;
constexpr float kOpenSpaceLength = 100;
constexpr size_t kHitsPerRay = 5;
/// How much of the way to a wall that it may not bounce off a path still goes.
constexpr float kStubShare = 0.8f;

void Append(std::vector<IPathPoint>& points, const std::vector<IPathPoint>& more) {
  points.insert(points.end(), more.begin(), more.end());
}

}  // namespace

// Returns true when `resultPoint` is the last point; a further call throws. The first point has
// nothing before it, so it only sets the start.
bool BulletPathCalculator::PathTerminator::NextPoint(const IPathPoint& pathPoint,
                                                     IPathPoint& resultPoint) {
  if (_terminated) throw InvalidOperation("The path has ended");
  const std::optional<Vec3> cut = CutBefore(pathPoint);
  // A cut point is a plain one, even if a wall or an object was due, so it adds no bounce.
  resultPoint = cut ? PathPoint{*cut} : pathPoint;
  if (_last) _length += glm::distance(*_last, PositionOf(resultPoint));
  if (std::holds_alternative<BulletReflectPoint>(resultPoint)) ++_bounce;
  _last = PositionOf(resultPoint);
  _terminated = cut.has_value();
  return _terminated;
}

std::optional<Vec3> BulletPathCalculator::PathTerminator::CutBefore(
    const IPathPoint& pathPoint) const {
  if (!_last) return std::nullopt;
  const Vec3 step = PositionOf(pathPoint) - *_last;
  // A negative limit means none. With a limit of 10, 7 already covered and a step of 5, the path
  // is cut 3 along that step.
  if (_maxLength >= 0 && _length + glm::length(step) >= _maxLength) {
    return *_last + Unit(step) * (_maxLength - _length);
  }
  const bool reflects = std::holds_alternative<BulletReflectPoint>(pathPoint);
  // With 2 bounces allowed, a third wall 5 away ends the path after 4. Length is tested first, so
  // it wins if both limits apply.
  if (reflects && _maxBounce >= 0 && _bounce >= _maxBounce) return *_last + step * kStubShare;
  return std::nullopt;
}

std::vector<IPathPoint> BulletPathCalculator::CalculatePath(Vec3 starPoint, Vec3 direction,
                                                            float maxLength, int maxBounce) {
  PathTerminator terminator(maxBounce, maxLength);
  return GetPathPoints(starPoint, direction, terminator, kFirstReach);
}

std::vector<IPathPoint> BulletPathCalculator::GetPathPoints(Vec3 startPoint, Vec3 direction,
                                                            IPathTerminator& terminator,
                                                            float maxDistance) {
  std::vector<IPathPoint> points;
  // The new element is filled through the reference, here and below, so a cut point lands in the
  // list as well.
  terminator.NextPoint(PathPoint{startPoint}, points.emplace_back());
  Append(points, GetNextedPathPoints(startPoint, direction, terminator, maxDistance));
  return points;
}

std::vector<IPathPoint> BulletPathCalculator::GetNextedPathPoints(Vec3 startPoint, Vec3 direction,
                                                                  IPathTerminator& terminator,
                                                                  float maxDistance) {
  std::vector<IPathPoint> points;
  std::array<RaycastHit, kHitsPerRay> buffer;
  const auto hits = Physics::RaycastAll(startPoint, direction, buffer, maxDistance);
  if (hits.empty()) {
    // Nothing was hit, so the path runs on into open space; a shorter length limit cuts it there.
    const PathPoint farAway{startPoint + direction * kOpenSpaceLength};
    terminator.NextPoint(farAway, points.emplace_back());
  }
  for (const RaycastHit& hit : hits) {
    if (terminator.NextPoint(ToPathPoint(hit, direction), points.emplace_back())) break;
    if (const auto* wall = std::get_if<BulletReflectPoint>(&points.back())) {
      Append(points, GetNextedPathPoints(wall->Departure(), wall->ReflectDirection(), terminator,
                                         kLaterReach));
      // The path has turned at the wall, so the remaining hits of this ray are no longer on it.
      break;
    }
  }
  return points;
}

}  // namespace Game::Bounce
