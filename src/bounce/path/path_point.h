#pragma once

#include <variant>

#include "engine/physics/physics.h"

namespace Game::Bounce {

class SceneObject;

/// Bullets pass through what is on this layer, and bounce off everything else.
inline constexpr int kSceneObjectLayer = 6;
/// How far a bullet keeps from a wall, so that rounding never puts it inside one.
inline constexpr float kWallClearance = 1e-4f;

/// The start, a point in the open, or the place where a path was cut short.
struct PathPoint {
  Vec3 Position;
};

/// Where a ray met a collider.
struct IHitPoint {
  Vec3 Position;
  Vec3 Normal;
  Vec3 HitDirection;
  Ref<::Collider> Collider;
};

struct BulletReflectPoint : IHitPoint {
  Vec3 ReflectDirection() const { return glm::reflect(HitDirection, Normal); }
  /// Where the next leg starts: a hair back along the way in, which in a corner is clear of the
  /// second wall too.
  Vec3 Departure() const { return Position - HitDirection * kWallClearance; }
};

struct BulletThroughPoint : IHitPoint {
  /// Null when the collider's object has none.
  SceneObject* GetSceneObject() const;
};

using IPathPoint = std::variant<PathPoint, BulletReflectPoint, BulletThroughPoint>;

/// What a hit means to a bullet that flies along `direction`.
IPathPoint ToPathPoint(const RaycastHit& hit, Vec3 direction);
Vec3 PositionOf(const IPathPoint& point);
/// The scene object that the path passes at this point, or null.
SceneObject* SceneObjectAt(const IPathPoint& point);

}  // namespace Game::Bounce
