/*
 * Declares the breakable target, whose flag lets it break once, whether through a hit or a direct
 * call to `Break`.
 */
#pragma once

#include "bounce/objects/rewardable_scene_object.h"
#include "engine/scene/event.h"

namespace Game::Bounce {

/// What the player has to break.
class Target : public RewardableSceneObject {
 public:
  static constexpr const char* kObjectType = "Target";

  // Raised before the target is destroyed, so listeners may still use the reference during the
  // call.
  Event<Target&> Broke;

  std::string ObjectType() const override { return kObjectType; }
  bool IsBroke() const { return _broke; }

  void OnEnterAssist(ShootingAssist& assist) override;
  void OnExitAssist(ShootingAssist& assist) override;
  void OnHit(Bullet& bullet) override;
  void Break();

 private:
  bool _broke = false;
};

}  // namespace Game::Bounce
