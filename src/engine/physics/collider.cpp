/*
 * Places 3D colliders in the world by folding the object's scale into the shape's dimensions,
 * since a `Solid` carries only a centre and a rotation.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/enabled_set.h"

Vec3 Collider::Center() const { return GetTransform().TransformPoint(_offset); }

Solid Collider::InWorld() const {
  const Transform& transform = GetTransform();
  return {ShapeAtScale(glm::abs(transform.WorldScale())), Center(), transform.Rotation()};
}

void Collider::Describe(Fields& fields) { fields.Add("offset", _offset); }
void Collider::OnEnable() { EnabledSet<Collider>::Add(*this); }
void Collider::OnDisable() { EnabledSet<Collider>::Remove(*this); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("size", _size);
}

void CylinderCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("radius", _radius);
  fields.Add("height", _height);
}

Solid::Shape CylinderCollider::ShapeAtScale(Vec3 scale) const {
  // The wider of x and z sets the radius: scale (2, 3, 1) turns radius 0.5 and height 1 into
  // radius 1 and half height 1.5.
  return Solid::Cylinder{_radius * std::max(scale.x, scale.z), _height * scale.y / 2};
}
