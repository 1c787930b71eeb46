/*
 * Shares placement and registration among the shapes of the x-y plane. Callers use the public
 * queries of the base, which handle the transform and then ask the private virtuals about the bare
 * shape.
 */
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

/// An area of the x-y plane that follows its object and that point queries find.
class Collider2D : public Component {
 public:
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }

  /// These three are in world space.
  Vec3 Center() const;
  float Area() const;
  bool Contains(Vec2 point) const;

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // In the object's own units; `Area` applies the object's scale, so an override must leave it
  // out.
  virtual float LocalArea() const = 0;
  // `fromCenter` already has the offset taken off and the object's turn and scale undone.
  virtual bool ContainsLocal(Vec2 fromCenter) const = 0;

  Vec2 _offset{0};
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }

 protected:
  void Describe(Fields& fields) override;

 private:
  float LocalArea() const override { return _size.x * _size.y; }
  bool ContainsLocal(Vec2 fromCenter) const override;

  Vec2 _size{1};
};

class CircleCollider2D : public Collider2D {
 protected:
  void Describe(Fields& fields) override;

 private:
  float LocalArea() const override { return glm::pi<float>() * _radius * _radius; }
  // The rim counts as inside.
  bool ContainsLocal(Vec2 fromCenter) const override { return glm::length(fromCenter) <= _radius; }

  float _radius = 0.5f;
};
