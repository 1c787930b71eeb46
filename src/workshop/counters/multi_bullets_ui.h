/*
 * Forwards the calls of a bullet display to whichever counter SetUp chose last, and keeps no count
 * of its own.
 */
#pragma once

#include "workshop/counters/number_based_bullets_ui.h"
#include "workshop/counters/tile_based_bullets_ui.h"

namespace Build {

/// Holds both counters, and stands for the one that a gun's catalogue entry chooses.
class MultiBulletsUI : public BulletsUI {
 public:
  void SetUp(int maxBullets, int currentBullets, const BulletsUISetting& settings);
  BulletsUI* CurrentUI() const { return _currentUI; }

  int CurrentBullets() const override { return _currentUI ? _currentUI->CurrentBullets() : 0; }
  // The inherited UpdateSetUp ends in this call and so throws as well.
  void SetCurrentBullets(int) override { throw NotImplemented(); }
  // Needs a SetUp first; only CurrentBullets allows for no counter.
  void Reload(int bullets) override { _currentUI->Reload(bullets); }
  void Fire() override { _currentUI->Fire(); }

 protected:
  void Describe(Fields& fields) override;

 private:
  Ref<NumberBasedBulletsUI> _numberBasedBulletsUI;
  Ref<TileBasedBulletsUI> _tileBasedBulletsUI;
  Ref<BulletsUI> _currentUI;
};

}  // namespace Build
