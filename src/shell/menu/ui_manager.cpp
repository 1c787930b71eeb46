/*
 * Shows and hides the whole menu scene, and answers Escape. Hiding takes two steps: the panels are
 * told to hide at once, and a routine switches the object off when none of them is showing any
 * more. Settings, pop-up and loading panels come from SharedUIManager rather than from this scene.
 */
#include "shell/menu/ui_manager.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/routines/waits.h"
#include "shell/panels/loading_panel.h"
#include "shell/panels/pop_up_panel.h"
#include "shell/panels/settings_panel.h"
#include "shell/panels/shared_ui_manager.h"

namespace GunSelection {

namespace {

void SetAllShown(const std::vector<Ref<ShowHidable>>& panels, bool shown) {
  for (ShowHidable* panel : panels) shown ? panel->Show() : panel->Hide();
}

}  // namespace

void UIManager::Show() {
  // Cancels a switch-off still waiting from Hide, which would otherwise turn the object off once
  // the panels next stopped showing.
  StopAllRoutines();
  GetGameObject().SetActive(true);
  SetShown(true);
}

void UIManager::Hide() {
  SetShown(false);
  // The object stays active for now, so that the panels can finish hiding and the routine can run.
  StartRoutine(SwitchOffWhenHidden());
}

bool UIManager::Showing() const {
  // With no panels listed, the flag alone decides. After Hide the answer is false at once, even
  // while panels are still on their way out.
  return _hasShown && (IsAnyPanelShowing() || _sceneShowHidables.empty());
}

void UIManager::ShowSettings() { SharedUIManager::Panel<SettingsPanel>()->Show(); }

void UIManager::HideSettings() { SharedUIManager::Panel<SettingsPanel>()->Hide(); }

void UIManager::Describe(Fields& fields) {
  Core::UIManager::Describe(fields);
  fields.Add("_visibleGOs", _visibleGOs);
  fields.Add("_hidableGOs", _hidableGOs);
  fields.Add("_sceneShowHidables", _sceneShowHidables);
  fields.Add("_sceneHidables", _sceneHidables);
  fields.Watch("Interactable", _interactable);
}

void UIManager::DescribeActions(Actions& actions) {
  actions.Add("ShowSettings", [this] { ShowSettings(); });
  actions.Add("HideSettings", [this] { HideSettings(); });
}

void UIManager::OnCreate() {
  Core::UIManager::OnCreate();
  AddictiveSceneManager::Instance()->Register(this);
  _instance = this;
}

void UIManager::OnFrame() {
  // KeyHeld is true on every frame the key is down, so OnEscape can run repeatedly for one press;
  // its test for an open pop-up keeps the exit question from being asked again.
  if (Input::KeyHeld(Key::Escape) && _interactable &&
      !SharedUIManager::Panel<LoadingPanel>()->Showing())
    OnEscape();
}

void UIManager::SetShown(bool shown) {
  _hasShown = shown;
  for (GameObject* object : _visibleGOs) object->SetActive(shown);
  // The hidable objects and panels are the counterpart of the visible ones: they appear when the
  // menu goes and leave when it returns.
  for (GameObject* object : _hidableGOs) object->SetActive(!shown);
  SetAllShown(_sceneShowHidables, shown);
  SetAllShown(_sceneHidables, !shown);
}

bool UIManager::IsAnyPanelShowing() const {
  return std::any_of(_sceneShowHidables.begin(), _sceneShowHidables.end(),
                     [](const ShowHidable* panel) { return panel->Showing(); });
}

Routine UIManager::SwitchOffWhenHidden() {
  co_await Until([this] { return !IsAnyPanelShowing(); });
  GetGameObject().SetActive(false);
}

void UIManager::OnEscape() {
  // Settings close first, and an open pop-up swallows the key; only with neither showing is the
  // player asked about quitting.
  if (SharedUIManager::Panel<SettingsPanel>()->Showing()) return HideSettings();
  PopUpPanel& popUp = *SharedUIManager::Panel<PopUpPanel>();
  if (popUp.Showing()) return;
  popUp.ShowAsConfirmation("EXIT", "DO YOU WANT TO QUIT THE GAME?", [](bool yes) {
    if (yes) Application::Quit();
  });
}

}  // namespace GunSelection
