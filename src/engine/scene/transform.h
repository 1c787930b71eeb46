#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

/// An object's pose and its place in the hierarchy. Every object has exactly one.
class Transform final : public Component {
 public:
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
  void SetLocalPosition(Vec3 position) { Set(_localPosition, position); }
  void SetLocalRotation(Quat rotation) { Set(_localRotation, rotation); }
  void SetLocalScale(Vec3 scale) { Set(_localScale, scale); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const;
  /// The product of the scales from the root down: exact unless a stretched parent is turned.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  /// Turns about one of the object's own axes.
  void Rotate(float degrees, Vec3 axis);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 point) const { return Vec3(LocalToWorld() * Vec4(point, 1)); }
  /// Rotation and scale, without the move.
  Vec3 TransformVector(Vec3 vector) const { return Vec3(LocalToWorld() * Vec4(vector, 0)); }
  Vec3 InverseTransformPoint(Vec3 point) const;

  Transform* Parent() const { return _parent; }
  Transform& Root();
  /// Moves this to the end of the children of `parent`, or to the top of its scene for null.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  /// True of `ancestor` itself too.
  bool IsBelow(const Transform& ancestor) const;

  size_t ChildCount() const { return _children.size(); }
  Transform& Child(size_t index) const { return *_children.at(index); }
  /// A copy, so that the caller may destroy or move the children as it goes.
  std::vector<Transform*> Children() const { return _children; }

 private:
  friend class World;

  template <class T>
  void Set(T& field, T value) {
    field = value;
    if (!_stale) MarkStale();
  }

  void MarkStale();
  /// The parent's children, or the world's roots.
  std::vector<Transform*>& Siblings();

  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  mutable bool _stale = true;
  mutable Mat4 _localToWorld;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
};
