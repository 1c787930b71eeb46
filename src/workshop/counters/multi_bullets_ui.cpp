/*
 * Chooses between the two counters by isNumberBased, switches the other one off, and passes the
 * set-up on to the chosen one.
 */
#include "workshop/counters/multi_bullets_ui.h"

namespace Build {

void MultiBulletsUI::SetUp(int maxBullets, int currentBullets, const BulletsUISetting& settings) {
  _numberBasedBulletsUI->GetGameObject().SetActive(settings.isNumberBased);
  _tileBasedBulletsUI->GetGameObject().SetActive(!settings.isNumberBased);
  if (settings.isNumberBased) {
    // From here on, CurrentBullets, Reload and Fire speak to this counter; a later SetUp may
    // choose the other.
    _currentUI = _numberBasedBulletsUI;
    _numberBasedBulletsUI->SetUp(maxBullets, currentBullets, settings.bulletImage);
  } else {
    _currentUI = _tileBasedBulletsUI;
    _tileBasedBulletsUI->SetUp(maxBullets, currentBullets, settings.normalAndShootedBulletImages,
                               settings.controllerType, settings.space);
  }
}

void MultiBulletsUI::Describe(Fields& fields) {
  BulletsUI::Describe(fields);
  fields.Add("_numberBasedBulletsUI", _numberBasedBulletsUI);
  fields.Add("_tileBasedBulletsUI", _tileBasedBulletsUI);
}

}  // namespace Build
