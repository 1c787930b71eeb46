#pragma once

#include "bounce/ui/level_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Game::Bounce {

/// Names the level, and starts it once it has loaded.
class MenuPanel : public LevelPanel {
 public:
  void OnClickPlay();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<Text> _levelTxt;
  Ref<Button> _playButton;
};

}  // namespace Game::Bounce
