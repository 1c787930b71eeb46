/*
 * Chooses target positions along simulated shots. The requested count is split into groups; each
 * group draws random paths until one is long enough, shares its targets among the path's straight
 * segments, and moves a window along each segment to pick the points. Finished groups collect in
 * _pathPlacements, and later candidates are tested against them. Where room runs out, the result
 * is fewer targets, not an error.
 */
#include "bounce/generation/level_target_placement_generator.h"

#include <algorithm>

#include "bounce/path/bullet_path_calculator.h"
#include "engine/log.h"
#include "foundation/utilities/sequences.h"

namespace Game::Bounce {
namespace {

constexpr float kSpread = 45;
constexpr float kShotLength = 20;
constexpr int kShotBounces = 5;

constexpr float kSpacing = 0.5f;
// A slot is a tenth longer than the least spacing, 0.55 against 0.5, which leaves each target some
// play.
constexpr float kSlotLength = kSpacing * 1.1f;
constexpr float kClearance = 0.2f;
constexpr float kSpareLength = 0.05f;

/// A group holds more than the first and at most the second.
constexpr Vec2Int kGroupSizes{2, 4};
constexpr int kPathsPerGroup = 5;
constexpr int kPasses = 3;
constexpr int kTriesPerTarget = 4;
/// The one target of a segment whose window moves on after each try that fails.
constexpr int kSlidingIndex = 3;
/// Ends the searches in an arena that has no path to give.
constexpr int kMaxSearchTries = 30;

template <class T>
int Count(const std::vector<T>& items) {
  return static_cast<int>(items.size());
}

Points Joined(Points first, const Points& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A length of 2 gives (2 - 0.2) / 0.55 = 3.27, so three targets; a segment shorter than the
// clearance gives none.
int GetPossiblePlacementCount(const Segment& segment) {
  return std::max(0, static_cast<int>((segment.Magnitude() - kClearance) / kSlotLength));
}

/// The front of `segment`, leaving room for all but one of the targets still to be placed.
Segment GetNextAvailableSegmentForTarget(const Segment& segment, int countLeft) {
  // With a length of 2 and three targets left, two slots are held back and the window is 0.9 long.
  const float length = segment.Magnitude() - static_cast<float>(countLeft - 1) * kSlotLength;
  if (length < 0) return segment;
  return {segment.First, segment.First + segment.Direction() * length};
}

}  // namespace

// Each segment costs one clearance and each target after the first one slot: three targets over
// two bounces need 0.6 + 1.1 + 0.05 = 1.75.
float LevelTargetPlacementGenerator::GetMinLengthForPath(int count, int reflectPoints) {
  return static_cast<float>(reflectPoints + 1) * kClearance +
         static_cast<float>(count - 1) * kSlotLength + kSpareLength;
}

Points LevelTargetPlacementGenerator::Placements() const {
  Points all;
  for (const Points& positions : _pathPlacements) all = Joined(std::move(all), positions);
  return all;
}

const std::vector<Points>& LevelTargetPlacementGenerator::GenerateTargetPlacementsPaths(
    int count, std::vector<Path>* actualPaths) {
  // Only a stored group counts as generated, so a run that placed nothing may be repeated.
  if (HasGenerated()) throw InvalidOperation("Placement has already generated");
  const std::vector<int> targets(std::max(count, 0));
  for (const auto& chunk : LinqExtensions::SplitByCount(targets, kGroupSizes.x, kGroupSizes.y)) {
    const Group group = GetRandomPathPlacementForTargets(Count(chunk));
    if (group.positions.empty()) continue;
    // Stored before the next group is drawn, because the collision test reads this list.
    _pathPlacements.push_back(group.positions);
    if (actualPaths) actualPaths->push_back(group.path);
  }
  return _pathPlacements;
}

// Looks first for a path long enough for the group, keeping the longest seen in case none is. If
// targets are still missing, it tries other paths and keeps the one that holds the most. Both
// loops share one counter: a search that ends on its third path leaves two more attempts, and one
// that took five or more leaves none.
LevelTargetPlacementGenerator::Group
LevelTargetPlacementGenerator::GetRandomPathPlacementForTargets(int count) const {
  Group best;
  int tries = 0;
  for (bool fits = false; !fits && tries < kMaxSearchTries; ++tries) {
    const Path path = GenerateRandomPath();
    // An empty path gives -1 here, yet the minimum for one target is still 0.05, so it never fits.
    const int reflections = Count(path.Segments()) - 1;
    fits = path.Length() >= GetMinLengthForPath(count, reflections);
    if (fits || path.Length() > best.path.Length()) best.path = path;
  }
  best.positions = GetPlacementForTargetsInPath(best.path, count);
  for (; tries < kPathsPerGroup && Count(best.positions) < count; ++tries) {
    const Path path = GenerateRandomPath();
    const Points positions = GetPlacementForTargetsInPath(path, count);
    // Positions and path are replaced together, since the caller pairs them.
    if (positions.size() > best.positions.size()) best = {positions, path};
  }
  return best;
}

Path LevelTargetPlacementGenerator::GenerateRandomPath() const {
  for (int i = 0; i < kMaxSearchTries; ++i) {
    const Vec3 direction = AngleAxis(Random::Range(-kSpread, kSpread), -kUp) * kRight;
    Points points;
    for (const IPathPoint& point :
         BulletPathCalculator::CalculatePath(_aimPoint, direction, kShotLength, kShotBounces)) {
      points.push_back(PositionOf(point));
    }
    // Fewer than two points make no segment, so another direction is tried.
    if (Path path = ClipPathWithMinX(points, _minX); path.points.size() > 1) return path;
  }
  return {};
}

Points LevelTargetPlacementGenerator::GetPlacementForTargetsInPath(const Path& path,
                                                                   int count) const {
  Log::Debug("{} - {}", "GetPlacementForTargetsInPath", count);
  return GetPlacementForTargetInSegments(path.Segments(), count, {}, kPasses);
}

// Shares the targets out by drawing slots, then hands the shortfall to the segments that were not
// drawn. Each level of recursion uses up a pass, so it ends even if nothing can be placed.
Points LevelTargetPlacementGenerator::GetPlacementForTargetInSegments(
    const std::vector<Segment>& segments, int expected, const Points& others, int passes) const {
  if (expected <= 0 || passes <= 0 || segments.empty()) return {};
  std::vector<size_t> slots;  // each is the index of its segment
  for (size_t i = 0; i < segments.size(); ++i) {
    // One entry for each target that fits, so long segments are drawn more often: lengths 2 and 1
    // give three entries and one.
    slots.insert(slots.end(), GetPossiblePlacementCount(segments[i]), i);
  }
  const auto drawn = LinqExtensions::GetRandom(slots, std::min(Count(slots), expected));

  Points placed;
  std::vector<bool> used(segments.size());
  for (const size_t i : drawn) {
    // An index can be drawn several times; its first turn places all of its targets at once.
    if (used[i]) continue;
    used[i] = true;
    const auto count = static_cast<int>(std::count(drawn.begin(), drawn.end(), i));
    placed =
        Joined(placed, GetPlacementForTargetInSegment(segments[i], count, Joined(others, placed)));
  }
  std::vector<Segment> rest;
  for (size_t i = 0; i < segments.size(); ++i) {
    if (!used[i]) rest.push_back(segments[i]);
  }
  return Joined(placed, GetPlacementForTargetInSegments(rest, expected - Count(placed),
                                                        Joined(others, placed), passes - 1));
}

Points LevelTargetPlacementGenerator::GetPlacementForTargetInSegment(const Segment& segment,
                                                                     int count,
                                                                     const Points& others) const {
  Points placed;
  Segment window = GetNextAvailableSegmentForTarget(segment, count);
  for (int i = 0; i < count; ++i) {
    for (int attempt = 0; attempt < kTriesPerTarget; ++attempt) {
      const Vec3 point = window.RandomWithIn();
      // Points already placed in this segment are not in the list tested; the moving window keeps
      // them apart instead.
      const bool free = !IsPlacementCollideWithOthers(point, others);
      if (!free && i != kSlidingIndex) continue;
      if (free) placed.push_back(point);
      const Vec3 start = (free ? point : window.First) + segment.Direction() * kSpacing;
      // The next start lies past the segment's end, so the remaining targets are dropped.
      if (glm::dot(segment.Last - start, segment.Direction()) < 0) return placed;
      // On a segment of length 2 with three targets, a first point at 0.4 moves the start to 0.9,
      // and the next window runs to 1.45.
      window = GetNextAvailableSegmentForTarget({start, segment.Last}, count - i - 1);
      if (free) break;
    }
  }
  return placed;
}

bool LevelTargetPlacementGenerator::IsPlacementCollideWithOthers(Vec3 point,
                                                                 const Points& others) const {
  const Points taken = Joined(Placements(), others);
  // Physics finds only what stands in the scene. Chosen points are mere positions so far, so they
  // are compared by distance.
  return Physics::OverlapsSphere(point, kClearance) ||
         std::any_of(taken.begin(), taken.end(),
                     [&](Vec3 other) { return glm::distance(point, other) < kSpacing; });
}

}  // namespace Game::Bounce
