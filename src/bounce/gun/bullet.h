#pragma once

#include "bounce/path/path_point.h"
#include "foundation/bases/mono_behaviour.h"

namespace Game::Bounce {

class Gun;

/// Flies along its forward axis, through scene objects and off walls, until its bounces are spent.
class Bullet : public MonoBehaviour {
 public:
  int BouncesLeft() const { return _bouncesLeft; }
  void SetBouncesLeft(int bounces) { _bouncesLeft = bounces; }
  float Velocity() const { return _velocity; }
  void SetVelocity(float velocity) { _velocity = velocity; }
  Ref<Gun> GetGun() const { return _gun; }
  void SetGun(Ref<Gun> gun) { _gun = gun; }
  bool IsDead() const { return _dead; }

  void Die();

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override { _stepStart = GetTransform().Position(); }
  void OnFixedStep() override;
  void OnFrame() override;

 private:
  /// Flies `distance`, or as far as the first wall, and returns what is left of it.
  float UpdateRaycastHit(float distance);
  /// Returns whether the bullet flies on as it was.
  bool Hit(const IPathPoint& hit);
  void Break(SceneObject* sceneObject);
  void Bounce(const BulletReflectPoint& wall);

  Template<> _dieParticle;
  Template<> _bounceParticle;
  /// What is seen. It follows between the fixed steps, and so moves evenly at any frame rate.
  Ref<Transform> _model;

  Ref<Gun> _gun;
  Vec3 _stepStart{0};
  int _bouncesLeft = 0;
  float _velocity = 20;
  bool _dead = false;
};

}  // namespace Game::Bounce
