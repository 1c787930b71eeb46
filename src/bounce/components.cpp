/*
 * Ties the component classes of the bounce game to the names by which content refers to them.
 * `RegisterAllComponents` calls it during boot, before the first scene loads. A new component
 * needs its include and a line here, and the list is kept in alphabetical order.
 */
#include "bounce/components.h"

#include "bounce/generation/environment.h"
#include "bounce/generation/level_generator.h"
#include "bounce/generation/level_placement_test.h"
#include "bounce/gun/bullet.h"
#include "bounce/gun/gun.h"
#include "bounce/gun/shooting_assist.h"
#include "bounce/gun/weapon_mount.h"
#include "bounce/level/level_camera_resizer.h"
#include "bounce/level/level_manager.h"
#include "bounce/objects/enemy.h"
#include "bounce/objects/face_camera.h"
#include "bounce/objects/look_by_heading.h"
#include "bounce/objects/target.h"
#include "bounce/rewards/reward_appliers.h"
#include "bounce/rewards/reward_factory.h"
#include "bounce/rewards/reward_info_generator_manager.h"
#include "bounce/rewards/reward_info_generators.h"
#include "bounce/rewards/reward_label.h"
#include "bounce/rewards/rewards.h"
#include "bounce/ui/game_play_panel.h"
#include "bounce/ui/level_complete_panel.h"
#include "bounce/ui/level_failed_panel.h"
#include "bounce/ui/menu_panel.h"
#include "bounce/ui/ui_manager.h"
#include "engine/scene/component_registry.h"

void RegisterBounceComponents() {
  namespace Bounce = Game::Bounce;
  // The name is a literal of its own and is not derived from the class. The class can therefore be
  // renamed in C++ while the string stays, but a changed string no longer matches content that
  // uses the old one.
  RegisterComponent<Bounce::AdditionalBulletReward>("Bounce.AdditionalBulletReward");
  RegisterComponent<Bounce::AdditionalBulletRewardInfoGenerator>(
      "Bounce.AdditionalBulletRewardInfoGenerator");
  RegisterComponent<Bounce::BounceReward>("Bounce.BounceReward");
  RegisterComponent<Bounce::BounceRewardInfoGenerator>("Bounce.BounceRewardInfoGenerator");
  RegisterComponent<Bounce::Bullet>("Bounce.Bullet");
  RegisterComponent<Bounce::CoinReward>("Bounce.CoinReward");
  RegisterComponent<Bounce::CoinRewardApplier>("Bounce.CoinRewardApplier");
  RegisterComponent<Bounce::CoinRewardInfoGenerator>("Bounce.CoinRewardInfoGenerator");
  // The spelling is part of the name and has to match the content letter for letter.
  RegisterComponent<Bounce::DestructableEnemy>("Bounce.DestructableEnemy");
  RegisterComponent<Bounce::Enemy>("Bounce.Enemy");
  // Saved layouts find an arena by its `_id` field, not by this name, so the two can change
  // independently.
  RegisterComponent<Bounce::Environment>("Bounce.Environment");
  RegisterComponent<Bounce::FaceCamera>("Bounce.FaceCamera");
  RegisterComponent<Bounce::GamePlayPanel>("Bounce.GamePlayPanel");
  RegisterComponent<Bounce::Gun>("Bounce.Gun");
  RegisterComponent<Bounce::LevelCameraResizer>("Bounce.LevelCameraResizer");
  RegisterComponent<Bounce::LevelCompletePanel>("Bounce.LevelCompletePanel");
  RegisterComponent<Bounce::LevelFailedPanel>("Bounce.LevelFailedPanel");
  // Reaches `RewardFactory` and `RewardInfoGeneratorManager` through their `Instance()`. Both are
  // needed where levels with rewards are made: the manager draws rewards for new layouts, and the
  // factory checks those of stored ones.
  RegisterComponent<Bounce::LevelGenerator>("Bounce.LevelGenerator");
  RegisterComponent<Bounce::LevelManager>("Bounce.LevelManager");
  RegisterComponent<Bounce::LevelPlacementTest>("Bounce.LevelPlacementTest");
  RegisterComponent<Bounce::LookByHeading>("Bounce.LookByHeading");
  RegisterComponent<Bounce::MenuPanel>("Bounce.MenuPanel");
  RegisterComponent<Bounce::RewardApplierManager>("Bounce.RewardApplierManager");
  RegisterComponent<Bounce::RewardFactory>("Bounce.RewardFactory");
  RegisterComponent<Bounce::RewardInfoGeneratorManager>("Bounce.RewardInfoGeneratorManager");
  RegisterComponent<Bounce::RewardLabel>("Bounce.RewardLabel");
  RegisterComponent<Bounce::ShootingAssist>("Bounce.ShootingAssist");
  RegisterComponent<Bounce::ShootingAssistReward>("Bounce.ShootingAssistReward");
  RegisterComponent<Bounce::ShootingAssistRewardInfoGenerator>(
      "Bounce.ShootingAssistRewardInfoGenerator");
  RegisterComponent<Bounce::Target>("Bounce.Target");
  RegisterComponent<Bounce::UIManager>("Bounce.UIManager");
  RegisterComponent<Bounce::WeaponMount>("Bounce.WeaponMount");
}
