/*
 * Rewrites the bullet count on every frame, the first included, so nothing has to report a change
 * to it.
 */
#include "bounce/ui/game_play_panel.h"

#include <fmt/core.h>

#include "bounce/level/level_manager.h"

namespace Game::Bounce {

void GamePlayPanel::Describe(Fields& fields) {
  LevelPanel::Describe(fields);
  fields.Add("_bulletText", _bulletText);
}

void GamePlayPanel::OnFrame() {
  _bulletText->SetText(fmt::format("Bullets : {}", LevelManager::Instance()->GetGun()->Bullets()));
}

}  // namespace Game::Bounce
