/*
 * Shows the finished level's number and the coins its gun collected, and pays that sum again on
 * request. Show reads the figures afresh each time, and the button handlers are registered by name
 * as actions.
 */
#include "bounce/ui/level_complete_panel.h"

#include <fmt/core.h>

#include "bounce/level/level_manager.h"
#include "foundation/coins/resource_manager.h"

namespace Game::Bounce {

void LevelCompletePanel::Describe(Fields& fields) {
  LevelPanel::Describe(fields);
  fields.Add("_levelTxt", _levelTxt);
  fields.Add("_doubleCoinsButton", _doubleCoinsButton);
  fields.Add("_doubleCoinsText", _doubleCoinsText);
}

void LevelCompletePanel::DescribeActions(Actions& actions) {
  LevelPanel::DescribeActions(actions);
  actions.Add("OnClickDoubleCoins", [this] { OnClickDoubleCoins(); });
  actions.Add("OnClickNext", [this] { OnClickNext(); });
}

void LevelCompletePanel::Show(bool animate, Callback completed) {
  const LevelManager& level = *LevelManager::Instance();
  const int coins = level.GetGun()->CollectedCoins();
  _levelTxt->SetText(fmt::format("Level {} Completed!", level.Level()));
  _doubleCoinsText->SetText(fmt::format("+{}", coins));
  // With no coins there is nothing to double, so the button is hidden; a later Show can bring it
  // back.
  _doubleCoinsButton->GetGameObject().SetActive(coins > 0);
  LevelPanel::Show(animate, std::move(completed));
}

void LevelCompletePanel::OnClickDoubleCoins() {
  const int coins = LevelManager::Instance()->GetGun()->CollectedCoins();
  // Adds the collected sum itself, not twice that: for 30 coins the click pays 30 more.
  ResourceManager::AddCoins(coins);
  // Hidden once paid, so that a second click cannot add the coins again.
  _doubleCoinsButton->GetGameObject().SetActive(false);
}

}  // namespace Game::Bounce
