#pragma once

#include "weapons/ammunition/bullet.h"
#include "weapons/ammunition/bullet_provider.h"

/// The body that carries a loaded stick and warhead, at rest in the tube and then in flight.
class Rocket : public Bullet2D {
 public:
  /// Leaves the launcher, flies straight ahead and is destroyed soon after.
  void Launch();

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  /// What is seen and heard only in flight; optional.
  Ref<GameObject> _motor;
};

/// Counts the one rocket in a launcher. That flies away with unlimited ammunition too.
class RocketProvider : public SimpleBulletProvider {
 public:
  bool TakeBullet() override;

 protected:
  void Validate() override;
};
