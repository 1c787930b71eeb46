#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_manager.h"
#include "workshop/simulation/simulation_panel.h"

namespace Build {

/// The workshop's controls: opens the panel that fits the weapon, switches build mode on and off,
/// and decides what Back means.
class UIManager : public Core::UIManager {
 public:
  /// Ahead of the pop-up, so that the Escape which closes that one does nothing here.
  static constexpr int kExecutionOrder = -10;

  static Ref<UIManager> Instance() { return _instance; }

  /// Lets the random-skin button be pressed, or not.
  void EnableSkinBuild(bool enable);

  void OnClickBack();
  /// Toggles build mode, whatever the argument.
  void OnClickBuildToggle(bool active = false);
  void OnClickBounce();
  void ShowSettings();
  void HideSettings();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void OnShowed();
  void OnHided();
  bool InBuildMode() const;
  void SetBuildMode(bool on);
  void BackOutOfBuildMode();
  void BackToMenu();

  static inline Ref<UIManager> _instance;

  Ref<Button> _backBtn;
  Ref<Text> _backBtnText;
  Ref<Button> _bounceBtn;
  Ref<ShowHidable> _buildToggle;
  std::vector<Ref<SimulationPanel>> _simulationPanels;
};

}  // namespace Build
