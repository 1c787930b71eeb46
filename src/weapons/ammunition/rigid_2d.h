/*
 * Lets a caller spin, launch or freeze a body without knowing which physics engine moves it. Two
 * adapters take the same calls and pass them to the 2D or 3D body that they refer to but do not
 * own, as a `Ref` to it is all they keep.
 */
#pragma once

#include "engine/physics/rigidbody.h"

/// A body that flies in the plane of the screen.
class IRigid2D {
 public:
  virtual ~IRigid2D() = default;
  /// Degrees a second, counter-clockwise.
  virtual void SetAngularVelocity(float degrees) = 0;
  virtual void SetKinematic(bool kinematic) = 0;
  virtual void SetVelocity(Vec2 velocity) = 0;
};

class CustomRigidBody2D : public IRigid2D {
 public:
  explicit CustomRigidBody2D(Rigidbody2D* body) : _body(body) {}

  void SetAngularVelocity(float degrees) override { _body->SetAngularVelocity(degrees); }
  void SetKinematic(bool kinematic) override { _body->SetKinematic(kinematic); }
  void SetVelocity(Vec2 velocity) override { _body->SetVelocity(velocity); }

 private:
  Ref<Rigidbody2D> _body;
};

class CustomRigidBody3D : public IRigid2D {
 public:
  explicit CustomRigidBody3D(Rigidbody* body) : _body(body) {}

  // The turn is about the forward axis, so a 3D body spins in the plane of the screen.
  void SetAngularVelocity(float degrees) override { _body->SetAngularVelocity(kForward * degrees); }
  void SetKinematic(bool kinematic) override { _body->SetKinematic(kinematic); }
  // The zero overwrites any speed in depth that the body had.
  void SetVelocity(Vec2 velocity) override { _body->SetVelocity({velocity, 0}); }

 private:
  Ref<Rigidbody> _body;
};
