/*
 * Keeps the two counts and the rule for counting down that the concrete counters share.
 */
#include "workshop/counters/bullets_ui.h"

#include "engine/assets/fields.h"
#include "foundation/saves/game_settings.h"

namespace Build {

void BulletsUI::UpdateSetUp(int maxBullets, int currentBullets) {
  _maxBullets = maxBullets;
  // Virtual, so a counter's own display is refreshed too.
  SetCurrentBullets(currentBullets);
}

void BulletsUI::Describe(Fields& fields) {
  fields.Watch("CurrentBullets", [this] { return CurrentBullets(); });
}

bool BulletsUI::CountsDown() const {
  return CurrentBullets() > 0 && !GameSettings::EnableUnlimitedAmmo();
}

}  // namespace Build
