/*
 * Splits a 2D point query in two: the base carries the world point into the object's plane,
 * relative to the collider's centre, and the derived shape judges it there without knowing the
 * transform.
 */
#include "engine/physics/collider_2d.h"

#include <glm/matrix.hpp>

#include "engine/assets/fields.h"
#include "engine/scene/enabled_set.h"

namespace {

/// How the object turns and stretches its x-y plane, seen along z.
glm::mat2 PlaneOf(const Transform& transform) { return glm::mat2(transform.LocalToWorld()); }

}  // namespace

Vec3 Collider2D::Center() const { return GetTransform().TransformPoint({_offset, 0}); }

float Collider2D::Area() const {
  // Scale (2, 3) makes a 1 by 1 box cover 6. A mirrored object has a negative determinant, hence
  // the absolute value.
  return std::abs(LocalArea() * glm::determinant(PlaneOf(GetTransform())));
}

bool Collider2D::Contains(Vec2 point) const {
  // `&&` stops here for a flattened object, whose plane can't be inverted.
  return Area() > 0 &&
         ContainsLocal(glm::inverse(PlaneOf(GetTransform())) * (point - Vec2(Center())));
}

void Collider2D::Describe(Fields& fields) { fields.Add("offset", _offset); }
void Collider2D::OnEnable() { EnabledSet<Collider2D>::Add(*this); }
void Collider2D::OnDisable() { EnabledSet<Collider2D>::Remove(*this); }

void BoxCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Add("size", _size);
}

bool BoxCollider2D::ContainsLocal(Vec2 fromCenter) const {
  return Rect::Around(Vec2(0), _size).Contains(fromCenter);
}

void CircleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Add("radius", _radius);
}
