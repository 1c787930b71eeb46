/*
 * Answers point, ray and sphere queries by walking the enabled colliders, skipping those on other
 * layers and testing the rest one by one. The cost of a query therefore grows with the number of
 * enabled colliders.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/scene/enabled_set.h"
#include "engine/scene/game_object.h"

namespace {

/// Depths that differ by less than this differ only by rounding.
constexpr float kSameDepth = 1e-3f;

template <class T, class Visit>
void ForEachOn(LayerMask layers, Visit visit) {
  EnabledSet<T>::ForEach([&](T& collider) {
    if (Layers::Contains(layers, collider.GetGameObject().Layer())) visit(collider);
  });
}

// The smaller z wins, unless the depths are nearly equal; then the smaller area does. At z 0 and
// 0.0005 an area of 2 beats 6, but at z 0 and 0.5 the first wins whatever its area.
bool TakesTouchFrom(const BoxCollider2D& collider, const BoxCollider2D& other) {
  const float behind = collider.Center().z - other.Center().z;
  return std::abs(behind) < kSameDepth ? collider.Area() < other.Area() : behind < 0;
}

/// Keeps the first `count` of `hits` in order, dropping the farthest once there is no room.
void InsertByDistance(const RaycastHit& hit, std::span<RaycastHit> hits, size_t& count) {
  // With room for two and distances 1 and 4 held, a hit at 2 pushes 4 off the end and leaves 1 and
  // 2. Equal distances stay in the order found, and an empty buffer keeps `count` at 0.
  size_t place = count;
  for (; place > 0 && hits[place - 1].distance > hit.distance; --place) {
    if (place < hits.size()) hits[place] = hits[place - 1];
  }
  if (place < hits.size()) hits[place] = hit;
  count = std::min(count + 1, hits.size());
}

}  // namespace

BoxCollider2D* Physics::OverlapPoint(Vec2 point, LayerMask layers) {
  BoxCollider2D* best = nullptr;
  ForEachOn<BoxCollider2D>(layers, [&](BoxCollider2D& collider) {
    if (collider.Contains(point) && (!best || TakesTouchFrom(collider, *best))) best = &collider;
  });
  return best;
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
  RaycastHit nearest[1];
  if (RaycastAll(origin, direction, nearest, maxDistance, layers).empty()) return std::nullopt;
  return nearest[0];
}

std::span<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, std::span<RaycastHit> buffer,
                                          float maxDistance, LayerMask layers) {
  // A unit direction makes each entry distance a world length that can be compared with
  // `maxDistance`.
  const Vec3 unit = Unit(direction);
  size_t count = 0;
  ForEachOn<Collider>(layers, [&](Collider& collider) {
    const std::optional<SurfacePoint> entry = collider.InWorld().Entry(origin, unit);
    if (!entry || entry->distance > maxDistance) return;
    const RaycastHit hit{&collider, origin + unit * entry->distance, entry->normal,
                         entry->distance};
    InsertByDistance(hit, buffer, count);
  });
  return buffer.first(count);
}

bool Physics::OverlapsSphere(Vec3 center, float radius, LayerMask layers) {
  bool overlaps = false;
  ForEachOn<Collider>(layers, [&](const Collider& collider) {
    // Once one collider overlaps, the walk goes on but skips the distance work.
    overlaps = overlaps || collider.InWorld().DistanceTo(center) <= radius;
  });
  return overlaps;
}
