#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "shell/scenes/game_manager.h"
#include "support/game_test.h"
#include "workshop/flow/level_manager.h"

/// The workshop on its own, in the scene "Developer", where no ad is ever loaded.
class DeveloperSceneTest : public GameTest {
 protected:
  DeveloperSceneTest() { player.Launch("Developer"); }

  /// Starts the workshop anew, with a fresh copy of the weapon.
  Weapon& Show(const std::string& id) {
    GameManager::SetBuildLoadGunDetails({id, nullptr});
    Scenes::Load("Developer");
    Run("until workshop:*.WeaponId == " + id + "\n until workshop:*.Processing == false\n wait 1");
    return Shown();
  }
  static Weapon& Shown() { return *Build::LevelManager::Instance()->GetWeapon(); }
};
