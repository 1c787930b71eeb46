/*
 * Tests world x-y points against a rectangle that moves, turns and stretches with its object. A
 * query carries the point back into the object's plane, so the rectangle itself never has to be
 * transformed.
 */
#include "engine/physics/box_collider_2d.h"

#include <glm/matrix.hpp>

#include "engine/assets/fields.h"
#include "engine/scene/enabled_set.h"

namespace {

/// How the object turns and stretches its x-y plane, seen along z.
glm::mat2 PlaneOf(const Transform& transform) { return glm::mat2(transform.LocalToWorld()); }

}  // namespace

Vec3 BoxCollider2D::Center() const { return GetTransform().TransformPoint({_offset, 0}); }

float BoxCollider2D::Area() const {
  return std::abs(_size.x * _size.y * glm::determinant(PlaneOf(GetTransform())));
}

bool BoxCollider2D::Contains(Vec2 point) const {
  // A plane squashed to no area has no inverse, so this check must come before `glm::inverse`.
  if (Area() <= 0) return false;
  const Vec2 fromCenter = glm::inverse(PlaneOf(GetTransform())) * (point - Vec2(Center()));
  return Rect::Around(Vec2(0), _size).Contains(fromCenter);
}

void BoxCollider2D::Describe(Fields& fields) {
  fields.Add("offset", _offset);
  fields.Add("size", _size);
}
void BoxCollider2D::OnEnable() { EnabledSet<BoxCollider2D>::Add(*this); }
void BoxCollider2D::OnDisable() { EnabledSet<BoxCollider2D>::Remove(*this); }
