#pragma once

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

/// A solid that follows its object and that ray casts and sphere tests find.
class Collider : public Component {
 public:
  /// In world space.
  Vec3 Center() const;
  Solid InWorld() const;

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual Solid::Shape ShapeAtScale(Vec3 scale) const = 0;

  Vec3 _offset{0};
};

class BoxCollider : public Collider {
 public:
  void SetSize(Vec3 size) { _size = size; }

 protected:
  void Describe(Fields& fields) override;

 private:
  Solid::Shape ShapeAtScale(Vec3 scale) const override { return Solid::Box{_size * scale / 2.f}; }

  Vec3 _size{1};
};

/// Stands along its object's y axis, and stays round however it is stretched.
class CylinderCollider : public Collider {
 protected:
  void Describe(Fields& fields) override;

 private:
  Solid::Shape ShapeAtScale(Vec3 scale) const override;

  float _radius = 0.5f;
  float _height = 1;
};
