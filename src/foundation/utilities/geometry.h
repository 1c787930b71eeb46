#pragma once

#include <optional>

#include "engine/math.h"

class Transform;

namespace Angle {

/// Within [0, 360).
float ToZeroToThreeSixty(float angle);
/// Within (-180, 180].
float ToMinusOneEightyToOneEighty(float angle);
/// Whether the second vector lies counter-clockwise of the first, or on its line.
bool IsRightDirection(Vec2 firstVector, Vec2 secondVector);

}  // namespace Angle

namespace Utils {

inline float ConvertToZeroToThreeSixty(float angle) { return Angle::ToZeroToThreeSixty(angle); }

}  // namespace Utils

namespace VectorExtensions {

inline Vec2 WithX(Vec2 vec, float x) { return {x, vec.y}; }
inline Vec3 WithX(Vec3 vec, float x) { return {x, vec.y, vec.z}; }
inline Vec3 WithZ(Vec3 vec, float z) { return {vec.x, vec.y, z}; }
/// A random number between the two components, both included.
float RandomWithIn(Vec2 vec);
/// A random number between the two components, the larger excluded.
int RandomWithIn(Vec2Int vec);

}  // namespace VectorExtensions

namespace TransformExtensions {

/// Where `transform` stands in the space of `parent`.
Vec3 ToLocalPositionTo(const Transform& transform, const Transform& parent);

}  // namespace TransformExtensions

namespace Game {

/// A straight line that tells where it crosses a given x.
class Line3D {
 public:
  Line3D(Vec3 point, Vec3 direction);

  /// None for a line that does not advance in x.
  std::optional<Vec3> GetPointForX(float x) const;

 private:
  Vec3 _point;
  Vec3 _direction;
};

}  // namespace Game
