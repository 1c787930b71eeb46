/*
 * Finds where a ray enters a box or cylinder, and how far a point lies from one. Both queries
 * first move into the solid's own frame, where its faces line up with the axes. A ray is then
 * clipped to one bound after another, and the stretch that survives lies inside the solid. Since
 * the frame has no scale, distances need no conversion back.
 */
#include "engine/physics/solid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kParallel = 1e-8f;

/// The stretch of a ray that lies inside every bound it has been clipped to.
class Passage {
 public:
  Passage(Vec3 origin, Vec3 direction) : _origin(origin), _direction(direction) {}

  void ClipToSlab(int axis, float halfSize) {
    // A ray along the slab never crosses its faces, so it lies between them for its whole length
    // or misses.
    if (std::abs(_direction[axis]) < kParallel) {
      _missed |= std::abs(_origin[axis]) > halfSize;
      return;
    }
    Vec3 normal(0);
    // The near face looks back along the ray. From -5 in direction 1 with half size 1, the entry
    // is at 4 and the exit at 6.
    normal[axis] = _direction[axis] > 0 ? -1 : 1;
    const float nearSide = normal[axis] * halfSize;
    Clip((nearSide - _origin[axis]) / _direction[axis],
         (-nearSide - _origin[axis]) / _direction[axis], normal);
  }

  /// Clips to an endless tube along y.
  void ClipToTube(float radius) {
    const Vec3 origin(_origin.x, 0, _origin.z);
    const Vec3 direction(_direction.x, 0, _direction.z);
    // Without y the direction may be shorter than a unit; dividing by its squared length keeps
    // distances measured along the full ray.
    const float speedSquared = glm::dot(direction, direction);
    const float closest =
        speedSquared < kParallel ? 0 : -glm::dot(origin, direction) / speedSquared;
    const Vec3 closestPoint = origin + direction * closest;
    const float depthSquared = radius * radius - glm::dot(closestPoint, closestPoint);
    _missed |= depthSquared <= 0;
    if (_missed || speedSquared < kParallel) return;
    const float halfChord = std::sqrt(depthSquared / speedSquared);
    Clip(closest - halfChord, closest + halfChord,
         glm::normalize(closestPoint - direction * halfChord));
  }

  void ClipTo(const Solid::Box& box) {
    for (int axis = 0; axis < 3; ++axis) ClipToSlab(axis, box.halfSize[axis]);
  }
  void ClipTo(const Solid::Cylinder& cylinder) {
    ClipToTube(cylinder.radius);
    ClipToSlab(1, cylinder.halfHeight);
  }

  std::optional<SurfacePoint> Entry() const {
    // A negative entry means that the ray starts inside or past the solid; an entry beyond the
    // exit means that it is never within all bounds at once.
    if (_missed || _entry.distance < 0 || _entry.distance > _exit) return std::nullopt;
    return _entry;
  }

 private:
  void Clip(float entry, float exit, Vec3 normal) {
    // The ray is inside only after crossing its last near bound, so the largest entry and its
    // normal win.
    if (entry > _entry.distance) _entry = {entry, normal};
    _exit = std::min(_exit, exit);
  }

  Vec3 _origin;
  Vec3 _direction;
  SurfacePoint _entry{-std::numeric_limits<float>::infinity()};
  float _exit = std::numeric_limits<float>::infinity();
  bool _missed = false;
};

float Distance(const Solid::Box& box, Vec3 point) {
  // Only the excess beyond each face counts: for half sizes of 1, the point (4, 5, 0) exceeds by
  // (3, 4, 0) and is 5 away.
  return glm::length(glm::max(glm::abs(point) - box.halfSize, 0.0f));
}

float Distance(const Solid::Cylinder& cylinder, Vec3 point) {
  const Vec2 outside(std::hypot(point.x, point.z) - cylinder.radius,
                     std::abs(point.y) - cylinder.halfHeight);
  return glm::length(glm::max(outside, 0.0f));
}

}  // namespace

std::optional<SurfacePoint> Solid::Entry(Vec3 origin, Vec3 direction) const {
  // The conjugate undoes a rotation only if the quaternion has unit length.
  const Quat toLocal = glm::conjugate(rotation);
  Passage passage(toLocal * (origin - center), toLocal * direction);
  std::visit([&](const auto& local) { passage.ClipTo(local); }, shape);
  std::optional<SurfacePoint> entry = passage.Entry();
  if (entry) entry->normal = rotation * entry->normal;
  return entry;
}

float Solid::DistanceTo(Vec3 point) const {
  const Vec3 localPoint = glm::conjugate(rotation) * (point - center);
  return std::visit([&](const auto& local) { return Distance(local, localPoint); }, shape);
}
