#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

/// A rectangle of the x-y plane that follows its object and that point queries find.
class BoxCollider2D : public Component {
 public:
  Vec2 Size() const { return _size; }

  /// These three are in world space.
  Vec3 Center() const;
  float Area() const;
  bool Contains(Vec2 point) const;

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 _offset{0};
  Vec2 _size{1};
};
