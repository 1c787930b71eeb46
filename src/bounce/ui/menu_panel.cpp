/*
 * Writes the level's number once, in the first frame, and keeps the play button in step with
 * whether there is a gun. A tap hides the panel at once, while the game itself starts a frame
 * later.
 */
#include "bounce/ui/menu_panel.h"

#include <fmt/core.h>

#include "bounce/level/level_manager.h"
#include "foundation/routines/simple_coroutine.h"

namespace Game::Bounce {

void MenuPanel::Describe(Fields& fields) {
  LevelPanel::Describe(fields);
  fields.Add("_levelTxt", _levelTxt);
  fields.Add("_playButton", _playButton);
}

void MenuPanel::DescribeActions(Actions& actions) {
  LevelPanel::DescribeActions(actions);
  actions.Add("OnClickPlay", [this] { OnClickPlay(); });
}

void MenuPanel::OnFirstFrame() {
  _levelTxt->SetText(fmt::format("Level {}", LevelManager::Instance()->Level()));
}

void MenuPanel::OnFrame() { _playButton->SetInteractable(LevelManager::Instance()->GetGun()); }

void MenuPanel::OnClickPlay() {
  // Tested again here, because the button follows the gun only once a frame.
  if (IsLeaving() || !LevelManager::Instance()->GetGun()) return;
  // A frame later, so that the gun does not see this tap.
  SimpleCoroutine::Create()->WaitFrames([] { LevelManager::Instance()->StartGame(); });
  Hide();
}

}  // namespace Game::Bounce
