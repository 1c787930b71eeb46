#pragma once

#include "bounce/ui/level_panel.h"
#include "engine/ui/text.h"

namespace Game::Bounce {

/// Counts the bullets during play.
class GamePlayPanel : public LevelPanel {
 protected:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override { OnFrame(); }
  void OnFrame() override;

 private:
  Ref<Text> _bulletText;
};

}  // namespace Game::Bounce
