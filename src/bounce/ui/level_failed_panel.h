#pragma once

#include "bounce/ui/level_panel.h"
#include "engine/ui/text.h"

namespace Game::Bounce {

/// Offers to go on with fresh bullets.
class LevelFailedPanel : public LevelPanel {
 public:
  void Show(bool animate = true, Callback completed = {}) override;
  void OnClickContinue();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;

 private:
  Ref<GameObject> _continueButtonGroup;
  Ref<Text> _levelTxt;
};

}  // namespace Game::Bounce
