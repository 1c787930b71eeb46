/*
 * Sorts ray hits into pass-through and reflecting points, and reads positions and scene objects
 * back out of the resulting variant.
 */
#include "bounce/path/path_point.h"

#include "bounce/objects/scene_object.h"

namespace Game::Bounce {

SceneObject* BulletThroughPoint::GetSceneObject() const {
  return Collider ? Collider->GetComponent<SceneObject>() : nullptr;
}

IPathPoint ToPathPoint(const RaycastHit& hit, Vec3 direction) {
  const IHitPoint point{hit.point, hit.normal, direction, hit.collider};
  // The layer alone decides, so an object here without a SceneObject still gives a through point,
  // and SceneObjectAt returns null for it.
  if (hit.collider->GetGameObject().Layer() == kSceneObjectLayer) return BulletThroughPoint{point};
  return BulletReflectPoint{point};
}

Vec3 PositionOf(const IPathPoint& point) {
  return std::visit([](const auto& any) { return any.Position; }, point);
}

SceneObject* SceneObjectAt(const IPathPoint& point) {
  const auto* through = std::get_if<BulletThroughPoint>(&point);
  return through ? through->GetSceneObject() : nullptr;
}

}  // namespace Game::Bounce
