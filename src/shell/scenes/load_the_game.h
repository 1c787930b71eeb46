#pragma once

#include "engine/scene/game_object.h"

/// Takes the game from launch, through consent, to the menu with the workshop loaded beside it.
class LoadTheGame : public Component {
 protected:
  void OnCreate() override { GetGameObject().KeepAcrossLoads(); }
  void OnFirstFrame() override { StartRoutine(Boot()); }

 private:
  Routine Boot();
  static Routine StartProcess();
};
