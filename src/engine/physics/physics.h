#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// Queries over the enabled colliders, where they stand at this moment. None of them allocates.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The 2D collider under a point: of several the nearest in z, and of those the smallest.
BoxCollider2D* OverlapPoint(Vec2 point, LayerMask layers = Layers::kAll);

/// The nearest hit. A ray passes a collider that it starts in or whose surface it leaves.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                  LayerMask layers = Layers::kAll);

/// Fills `buffer` with the nearest hits that fit, nearest first, and returns the part it filled.
std::span<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, std::span<RaycastHit> buffer,
                                 float maxDistance = kUnlimited, LayerMask layers = Layers::kAll);

/// Whether any collider touches the sphere.
bool OverlapsSphere(Vec3 center, float radius, LayerMask layers = Layers::kAll);

}  // namespace Physics
