#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "support/game_test.h"
#include "weapons/guns/gun.h"

/// Works guns in the scene "WeaponStand", without a workshop around them.
class StandTest : public GameTest {
 protected:
  StandTest() { player.Launch("WeaponStand"); }

  /// The catalogue's gun, as `weapon`, ready for the finger.
  template <class T = Gun>
  T& Show(const std::string& id) {
    Run("include weapons/show.steps " + id);
    return *Scenes::FindAll<T>().at(0);
  }

  /// The gun of this template, as `test`, answering to `provider`.
  template <class T = Gun>
  T& SpawnGun(const std::string& json, IInteractionProvider* provider) {
    T& gun = *Spawn(json).GetComponent<T>();
    gun.Init();
    gun.SetInteractionProvider(provider);
    gun.SetInteraction(true);
    player.Wait(0.1);
    return gun;
  }
};
