/*
 * Derives world poses from local ones and moves objects about the hierarchy. The local values are
 * what is stored; the world matrix is a cache, filled on demand after those of the ancestors. A
 * change of pose or parent marks the transform and its descendants stale.
 */
#include "engine/scene/transform.h"

#include "engine/errors.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/shared.h"

namespace {

/// Gives 0 on an axis that is scaled to nothing.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int i = 0; i < 3; ++i) value[i] = scale[i] == 0 ? 0 : value[i] / scale[i];
  return value;
}

}  // namespace

Quat Transform::Rotation() const {
  return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Transform::WorldScale() const {
  return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  // Solves parent * local = world for the local rotation. Normalizing keeps rounding errors from
  // building up over many calls.
  SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation)
                           : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::Rotate(float degrees, Vec3 axis) {
  SetLocalRotation(glm::normalize(_localRotation * AngleAxis(degrees, axis)));
}

const Mat4& Transform::LocalToWorld() const {
  if (!_stale) return _localToWorld;
  Mat4 local = glm::mat4_cast(_localRotation);
  // Scaling the rotation's columns and putting the position in the fourth gives move * turn *
  // scale, so a point is scaled first and moved last.
  for (int i = 0; i < 3; ++i) local[i] *= _localScale[i];
  local[3] = Vec4(_localPosition, 1);
  _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
  _stale = false;
  return _localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
  // The ancestors undo their part first, which leaves the point in the parent's space. Without a
  // turn, at position 10 and scale 2, the point 14 becomes (14 - 10) / 2 = 2.
  if (_parent) point = _parent->InverseTransformPoint(point);
  return Unscale(glm::inverse(_localRotation) * (point - _localPosition), _localScale);
}

Transform& Transform::Root() { return _parent ? _parent->Root() : *this; }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  // Naming the present parent again does nothing, so the order of the siblings stays.
  if (IsDestroyed() || parent == _parent) return;
  if (parent && parent->IsBelow(*this)) throw InvalidOperation("An object can't go below itself");
  if (parent && parent->IsDestroyed()) return Destroy(&GetGameObject());

  // The world pose has to be read before `_parent` changes, or it would be worked out from the new
  // parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  GetGameObject().AdoptPlaceOf(parent ? parent->Root() : Root());
  // `Siblings()` follows `_parent`: here it is still the old list, and after the assignment the
  // new one.
  std::erase(Siblings(), this);
  _parent = parent;
  Siblings().push_back(this);
  MarkStale();
  if (keepWorldPose) {
    SetPose(position, rotation);
    // A world scale of 6 below a parent of scale 2 becomes a local scale of 3.
    SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
  }
  GetGameObject().RefreshActivity();
}

bool Transform::IsBelow(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

void Transform::MarkStale() {
  _stale = true;
  for (Transform* child : _children) {
    // A stale child has no fresh descendants, because filling a cache fills those above it first.
    // The walk can therefore stop there.
    if (!child->_stale) child->MarkStale();
  }
}

std::vector<Transform*>& Transform::Siblings() {
  return _parent ? _parent->_children : Shared<World>()._roots;
}
