#pragma once

#include "bounce/objects/scene_object.h"

namespace Game::Bounce {

/// Stops bullets and the aim line.
class Enemy : public SceneObject {
 public:
  std::string ObjectType() const override { return "Enemy"; }
  void OnEnterAssist(ShootingAssist& assist) override;
  void OnExitAssist(ShootingAssist& assist) override;
  void OnHit(Bullet& bullet) override;
};

/// An enemy that goes down with the bullet it stops.
class DestructableEnemy : public Enemy {
 public:
  void OnHit(Bullet& bullet) override;
};

}  // namespace Game::Bounce
