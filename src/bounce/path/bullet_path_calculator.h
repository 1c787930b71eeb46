#pragma once

#include <vector>

#include "bounce/path/path_point.h"

namespace Game::Bounce {

/// Predicts a bullet's flight by ray casts, without moving anything.
class BulletPathCalculator {
 public:
  /// Decides where a path ends.
  class IPathTerminator {
   public:
    virtual ~IPathTerminator() = default;
    /// Gives the point to use in place of `pathPoint`, and returns whether the path ends there.
    virtual bool NextPoint(const IPathPoint& pathPoint, IPathPoint& resultPoint) = 0;
  };

  /// Ends one path by its length and its number of reflections. A negative limit is none.
  class PathTerminator : public IPathTerminator {
   public:
    PathTerminator(int maxBounce, float maxLength) : _maxBounce(maxBounce), _maxLength(maxLength) {}

    bool NextPoint(const IPathPoint& pathPoint, IPathPoint& resultPoint) override;
    bool IsTerminated() const { return _terminated; }
    float Length() const { return _length; }
    int Bounce() const { return _bounce; }

   private:
    std::optional<Vec3> CutBefore(const IPathPoint& pathPoint) const;

    int _maxBounce;
    float _maxLength;
    std::optional<Vec3> _last;
    float _length = 0;
    int _bounce = 0;
    bool _terminated = false;
  };

  static std::vector<IPathPoint> CalculatePath(Vec3 starPoint, Vec3 direction, float maxLength,
                                               int maxBounce);
  /// The start and all that follows it. `maxDistance` is the reach of the first ray.
  static std::vector<IPathPoint> GetPathPoints(Vec3 startPoint, Vec3 direction,
                                               IPathTerminator& terminator, float maxDistance);
  /// The same without the start.
  static std::vector<IPathPoint> GetNextedPathPoints(Vec3 startPoint, Vec3 direction,
                                                     IPathTerminator& terminator,
                                                     float maxDistance);
};

}  // namespace Game::Bounce
