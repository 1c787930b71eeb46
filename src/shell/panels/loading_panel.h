#pragma once

#include "foundation/panels/panel.h"
#include "shell/scenes/scene_loader.h"

/// Covers the screen during a scene load, and then goes or waits for a tap on its button.
class LoadingPanel : public Core::Panel, public SceneLoader::ISceneLoaderListener {
 public:
  bool HasDismiss() const { return true; }

  /// The panel keeps its own text, and shows a looping indicator in place of the progress.
  void SetUp(bool withLoadingLoop, const std::string& loadingTxt) override;
  void UpdateProgress(float) override {}
  void OnFinished(bool dismiss) override;
  void OnBtnContinueClick();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;

 private:
  void ShowLoop(bool shown);
  void ShowContinue(bool shown);

  Ref<GameObject> _loadingLoopImg;
  Ref<GameObject> _loadingText;
  Ref<GameObject> _continueBtn;
  Ref<GameObject> _iconWithTextGM;
};
