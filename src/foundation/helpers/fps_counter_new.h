#pragma once

#include "engine/ui/text.h"

/// Shows the mean frame rate of every sixty frames.
class FPSCounterNew : public Component {
 protected:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<Text> fpsText;
  int _frameCount = 0;
  int _totalFPS = 0;
};
