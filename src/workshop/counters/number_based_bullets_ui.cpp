/*
 * Writes the count as text on every change, whether it comes from set-up, a reload or a shot.
 */
#include "workshop/counters/number_based_bullets_ui.h"

#include "engine/assets/fields.h"

namespace Build {

void NumberBasedBulletsUI::SetUp(int maxBullets, int currentBullets, Asset<Sprite> bullet) {
  // Ends in the override of SetCurrentBullets below, which also writes the text.
  UpdateSetUp(maxBullets, currentBullets);
  _bulletImg->SetSprite(std::move(bullet));
}

void NumberBasedBulletsUI::SetCurrentBullets(int bullets) {
  BulletsUI::SetCurrentBullets(bullets);
  // A count of 12 reads x12.
  _bulletText->SetText("x" + std::to_string(bullets));
}

void NumberBasedBulletsUI::Fire() {
  if (CountsDown()) SetCurrentBullets(CurrentBullets() - 1);
}

void NumberBasedBulletsUI::Describe(Fields& fields) {
  BulletsUI::Describe(fields);
  fields.Add("_bulletText", _bulletText);
  fields.Add("_bulletImg", _bulletImg);
}

}  // namespace Build
