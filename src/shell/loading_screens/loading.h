#pragma once

#include <string>

#include "engine/ui/text.h"

/// A stand-alone screen that loads a level behind a percentage bar when Escape is pressed.
class Loading : public Component {
 public:
  Routine DisplayLoadingScreen(std::string lvl);

 protected:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override { SetShown(false); }
  void OnFrame() override;

 private:
  void SetShown(bool shown);
  void ShowProgress();

  std::string levelToLoad;
  Ref<GameObject> background;
  Ref<Text> text;
  Ref<RectTransform> progressBar;
  /// In per cent.
  int _loadProgress = 0;
};
