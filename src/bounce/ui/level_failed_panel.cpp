/*
 * Announces the failed level and lets the player go on with it, by telling the level manager to
 * continue and then hiding the panel.
 */
#include "bounce/ui/level_failed_panel.h"

#include <fmt/core.h>

#include "bounce/level/level_manager.h"

namespace Game::Bounce {

void LevelFailedPanel::Describe(Fields& fields) {
  LevelPanel::Describe(fields);
  fields.Add("_continueButtonGroup", _continueButtonGroup);
  fields.Add("_levelTxt", _levelTxt);
}

void LevelFailedPanel::DescribeActions(Actions& actions) {
  LevelPanel::DescribeActions(actions);
  actions.Add("OnClickContinue", [this] { OnClickContinue(); });
}

void LevelFailedPanel::Show(bool animate, Callback completed) {
  _levelTxt->SetText(fmt::format("Level {} Failed!", LevelManager::Instance()->Level()));
  _continueButtonGroup->SetActive(true);
  LevelPanel::Show(animate, std::move(completed));
}

void LevelFailedPanel::OnClickContinue() {
  // Ignores clicks while the panel is on its way out, so that a quick second one does not continue
  // the game twice.
  if (IsLeaving()) return;
  LevelManager::Instance()->ContinueTheGame();
  Hide();
}

}  // namespace Game::Bounce
