#pragma once

#include <string>

#include "foundation/bases/mono_behaviour.h"

namespace Game::Bounce {

class Bullet;
class ShootingAssist;

/// Anything that a level places in its arena. Bullets and the aim line pass through it.
class SceneObject : public MonoBehaviour {
 public:
  /// The name under which a layout stores it.
  virtual std::string ObjectType() const = 0;
  virtual void OnEnterAssist(ShootingAssist&) {}
  virtual void OnExitAssist(ShootingAssist&) {}
  virtual void OnHit(Bullet&) {}

 protected:
  void Describe(Fields& fields) override;
  /// Destroys the object in its break effect.
  void Burst();

 private:
  Template<> _breakEffect;
};

}  // namespace Game::Bounce
