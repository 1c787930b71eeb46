/*
 * Wraps angles in degrees, draws random numbers between two bounds, converts positions into a
 * parent's space and solves a line for a given x.
 */
#include "foundation/utilities/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/scene/transform.h"

namespace {
constexpr float kFullTurn = 360;
}

float Angle::ToZeroToThreeSixty(float angle) {
  // `fmod` keeps the sign of its input: -450 leaves -90, which becomes 270 below.
  const float rest = std::fmod(angle, kFullTurn);
  // A tiny negative rest rounds up to a full turn.
  return rest < 0 ? std::fmod(rest + kFullTurn, kFullTurn) : rest;
}

float Angle::ToMinusOneEightyToOneEighty(float angle) {
  const float wrapped = ToZeroToThreeSixty(angle);
  // 270 becomes -90, while exactly 180 stays.
  return wrapped > kFullTurn / 2 ? wrapped - kFullTurn : wrapped;
}

bool Angle::IsRightDirection(Vec2 firstVector, Vec2 secondVector) {
  // The sign of the 2D cross product: (1, 0) and (0, 1) give 1, so true.
  return firstVector.x * secondVector.y - firstVector.y * secondVector.x >= 0;
}

float VectorExtensions::RandomWithIn(Vec2 vec) {
  // The components may come in either order.
  return Random::Range(std::min(vec.x, vec.y), std::max(vec.x, vec.y));
}

int VectorExtensions::RandomWithIn(Vec2Int vec) {
  return Random::Range(std::min(vec.x, vec.y), std::max(vec.x, vec.y));
}

Vec3 TransformExtensions::ToLocalPositionTo(const Transform& transform, const Transform& parent) {
  return parent.InverseTransformPoint(transform.Position());
}

Game::Line3D::Line3D(Vec3 point, Vec3 direction) : _point(point), _direction(direction) {}

std::optional<Vec3> Game::Line3D::GetPointForX(float x) const {
  if (_direction.x == 0) return std::nullopt;
  // From the origin along (2, 4, 0), x = 1 gives the factor 0.5 and the point (1, 2, 0). Setting x
  // again removes any rounding error in it.
  return VectorExtensions::WithX(_point + _direction * ((x - _point.x) / _direction.x), x);
}
