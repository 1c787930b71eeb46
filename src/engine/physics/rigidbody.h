#pragma once

#include <optional>

#include "engine/scene/transform.h"

/// Makes its object fly under gravity, through everything, unless it is kinematic. The arc is
/// worked out exactly for each frame, so it is smooth, and the same, at any frame rate.
class FlyingBody : public Component {
 public:
  /// Ahead of the late hooks that follow the body.
  static constexpr int kExecutionOrder = -100;
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnLateFrame() override;

  Vec3 _velocity{0};
  /// Degrees a second about each world axis.
  Vec3 _angularVelocity{0};

 private:
  /// Where the body left its object, by which it tells others' moves from its parent's.
  struct Placement {
    Ref<Transform> parent;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 position;
    Quat rotation;
  };

  Placement CurrentPlacement() const;
  Placement StartOfStep() const;

  bool _isKinematic = false;
  float _gravityScale = 1;
  std::optional<Placement> _last;
};

class Rigidbody : public FlyingBody {
 public:
  void SetVelocity(Vec3 velocity) { _velocity = velocity; }
  /// Degrees a second about each world axis.
  void SetAngularVelocity(Vec3 degreesPerSecond) { _angularVelocity = degreesPerSecond; }
};

/// A body that flies in the x-y plane and spins about z.
class Rigidbody2D : public FlyingBody {
 public:
  void SetVelocity(Vec2 velocity) { _velocity = {velocity, 0}; }
  void SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = kForward * degreesPerSecond;
  }
};
