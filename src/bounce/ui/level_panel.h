#pragma once

#include "foundation/panels/show_hidable.h"

namespace Game::Bounce {

/// What the mini-game's panels share: the ways out of the level.
class LevelPanel : public ShowHidable {
 public:
  void OnClickToGun();
  void OnClickRestart();

 protected:
  void DescribeActions(Actions& actions) override;

  /// A panel on its way out can still be tapped, and must not answer twice.
  bool IsLeaving() const { return CurrentShowState() == ShowState::HideAnimation; }
};

}  // namespace Game::Bounce
