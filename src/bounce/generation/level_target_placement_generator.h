#pragma once

#include "bounce/generation/path.h"

namespace Game::Bounce {

/// Strings groups of targets along simulated shots, so that one good shot breaks a whole group.
/// It serves one level.
class LevelTargetPlacementGenerator {
 public:
  LevelTargetPlacementGenerator(Vec3 aimPoint, float minX) : _aimPoint(aimPoint), _minX(minX) {}

  const std::vector<Points>& PathPlacements() const { return _pathPlacements; }
  Points Placements() const;
  bool HasGenerated() const { return !_pathPlacements.empty(); }

  /// Places up to `count` targets, in one list for each path; `actualPaths` gets those paths.
  const std::vector<Points>& GenerateTargetPlacementsPaths(
      int count, std::vector<Path>* actualPaths = nullptr);

  static float GetMinLengthForPath(int count, int reflectPoints);

 private:
  struct Group {
    Points positions;
    Path path;
  };

  Group GetRandomPathPlacementForTargets(int count) const;
  Path GenerateRandomPath() const;
  Points GetPlacementForTargetsInPath(const Path& path, int count) const;
  Points GetPlacementForTargetInSegments(const std::vector<Segment>& segments, int expected,
                                         const Points& others, int passes) const;
  Points GetPlacementForTargetInSegment(const Segment& segment, int count,
                                        const Points& others) const;
  bool IsPlacementCollideWithOthers(Vec3 point, const Points& others) const;

  Vec3 _aimPoint;
  float _minX;
  std::vector<Points> _pathPlacements;
};

}  // namespace Game::Bounce
