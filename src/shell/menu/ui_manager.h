#pragma once

#include <vector>

#include "foundation/panels/panel.h"
#include "shell/scenes/addictive_scene_manager.h"

namespace GunSelection {

/// The menu scene's controller: shows and hides the menu, and answers Escape.
class UIManager : public Core::UIManager, public IAddictiveScene {
 public:
  static Ref<UIManager> Instance() { return _instance; }

  void Show() override;
  void Hide() override;
  std::string Id() const override { return GetGameObject().SceneName(); }
  bool Showing() const override;
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) override { _interactable = interactable; }

  void ShowSettings();
  void HideSettings();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SetShown(bool shown);
  bool IsAnyPanelShowing() const;
  Routine SwitchOffWhenHidden();
  void OnEscape();

  static inline Ref<UIManager> _instance;

  /// These two come and go with the menu.
  std::vector<Ref<GameObject>> _visibleGOs;
  std::vector<Ref<ShowHidable>> _sceneShowHidables;
  /// These two are there while the menu is not.
  std::vector<Ref<GameObject>> _hidableGOs;
  std::vector<Ref<ShowHidable>> _sceneHidables;

  bool _hasShown = true;
  bool _interactable = true;
};

}  // namespace GunSelection
