/*
 * Both ways out of a level go through `GameManager`; a restart passes on the id of the gun now
 * loaded, and each is offered as a named action.
 */
#include "bounce/ui/level_panel.h"

#include "bounce/level/level_manager.h"
#include "shell/scenes/game_manager.h"

namespace Game::Bounce {

void LevelPanel::OnClickToGun() { GameManager::LoadGame(false); }

void LevelPanel::OnClickRestart() {
  GameManager::LoadBounce(LevelManager::Instance()->LoadedGunId());
}

void LevelPanel::DescribeActions(Actions& actions) {
  ShowHidable::DescribeActions(actions);
  actions.Add("OnClickToGun", [this] { OnClickToGun(); });
  actions.Add("OnClickRestart", [this] { OnClickRestart(); });
}

}  // namespace Game::Bounce
