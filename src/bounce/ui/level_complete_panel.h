#pragma once

#include "bounce/ui/level_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Game::Bounce {

/// Offers the level's coins once more, and the next level.
class LevelCompletePanel : public LevelPanel {
 public:
  void Show(bool animate = true, Callback completed = {}) override;
  void OnClickDoubleCoins();
  /// The progress is stored, so starting over plays the next level.
  void OnClickNext() { OnClickRestart(); }

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;

 private:
  Ref<Text> _levelTxt;
  Ref<Button> _doubleCoinsButton;
  Ref<Text> _doubleCoinsText;
};

}  // namespace Game::Bounce
