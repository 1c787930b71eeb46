/*
 * Turns button presses, the Escape key and the level's show and hide events into changes of what
 * the workshop displays. A Back press is tested against the pop-up, the settings, build mode and
 * the workshop itself, in that order, and the first match takes it. Build mode has no flag of its
 * own: it is read from whether the builders panel is showing, and SetBuildMode moves panel,
 * toggle, label and level together. Both ways out, from build mode and to the menu, offer an
 * interstitial unless a review prompt is due.
 */
#include "workshop/flow/ui_manager.h"

#include "ads/ads_manager.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "shell/panels/pop_up_panel.h"
#include "shell/panels/settings_panel.h"
#include "shell/panels/shared_ui_manager.h"
#include "shell/scenes/addictive_scene_manager.h"
#include "shell/scenes/game_manager.h"
#include "workshop/flow/level_manager.h"
#include "workshop/panels/builders_panel.h"
#include "workshop/review/review_match_calculator.h"

namespace Build {
namespace {

constexpr const char* kBackText = "BACK";
constexpr const char* kFinishText = "FINISH";
constexpr const char* kLeavingAdKey = "BACK";

template <class T>
bool IsShowing() {
  const T* panel = SharedUIManager::Panel<T>();
  return panel && panel->Showing();
}

/// An ad never comes on top of a review prompt that is due.
void OfferInterstitial(const std::string& passKey) {
  if (ReviewMatchCalculator::Instance()->CanShow()) return;
  Zentar::Ads::AdsManager::Instance()->ShowOrPassInterstitial(passKey);
}

}  // namespace

void UIManager::EnableSkinBuild(bool enable) { GetPanel<BuildersPanel>()->EnableSkinBuild(enable); }

// One press undoes one layer. With the settings open during build mode, the first press only hides
// the settings, and a later one leaves build mode.
void UIManager::OnClickBack() {
  if (IsShowing<PopUpPanel>()) return;
  if (IsShowing<SettingsPanel>()) return HideSettings();
  if (InBuildMode()) return BackOutOfBuildMode();
  if (LevelManager::Instance()->Interactable()) BackToMenu();
}

void UIManager::OnClickBuildToggle(bool) {
  // The button can still be pressed while the workshop fades out.
  if (LevelManager::Instance()->GetWeapon()) SetBuildMode(!InBuildMode());
}

void UIManager::OnClickBounce() {
  const LevelManager& level = *LevelManager::Instance();
  if (level.Interactable() && level.GetWeapon()) GameManager::LoadBounce(level.WeaponId());
}

void UIManager::ShowSettings() { SharedUIManager::Panel<SettingsPanel>()->Show(); }
void UIManager::HideSettings() { SharedUIManager::Panel<SettingsPanel>()->Hide(); }

void UIManager::Describe(Fields& fields) {
  Core::UIManager::Describe(fields);
  fields.Add("_backBtn", _backBtn);
  fields.Add("_backBtnText", _backBtnText);
  fields.Add("_bounceBtn", _bounceBtn);
  fields.Add("_buildToggle", _buildToggle);
  fields.Add("_simulationPanels", _simulationPanels);
}

void UIManager::DescribeActions(Actions& actions) {
  actions.Add("OnClickBack", [this] { OnClickBack(); });
  actions.Add("OnClickBuildToggle", [this] { OnClickBuildToggle(); });
  actions.Add("OnClickBounce", [this] { OnClickBounce(); });
  actions.Add("ShowSettings", [this] { ShowSettings(); });
  actions.Add("HideSettings", [this] { HideSettings(); });
}

void UIManager::OnCreate() {
  Core::UIManager::OnCreate();
  LevelManager::Showed().Add(this, &UIManager::OnShowed);
  LevelManager::Hided().Add(this, &UIManager::OnHided);
  _instance = this;
}

void UIManager::OnFrame() {
  // Escape calls the handler directly, so the button states set below don't hold it back. For the
  // way to the menu, OnClickBack asks the level itself.
  if (Input::KeyDown(Key::Escape)) OnClickBack();
  const Weapon* weapon = LevelManager::Instance()->GetWeapon();
  // No weapon counts like a moving one: both buttons stay locked.
  const bool mayLeave = weapon && !weapon->IsInTransition();
  _backBtn->SetInteractable(mayLeave);
  _bounceBtn->SetInteractable(mayLeave);
}

void UIManager::OnShowed() {
  Weapon* weapon = LevelManager::Instance()->GetWeapon();
  if (!weapon) return;
  // Only the first panel of the weapon's type is opened, and its object is made active before
  // SetUp runs. If no panel fits, nothing changes.
  for (SimulationPanel* panel : _simulationPanels) {
    if (panel->GetWeaponType() != weapon->Type()) continue;
    panel->GetGameObject().SetActive(true);
    return panel->SetUp(*weapon);
  }
}

void UIManager::OnHided() {
  // Closing every panel needs no weapon, so this works also when the level has none.
  for (SimulationPanel* panel : _simulationPanels) panel->GetGameObject().SetActive(false);
}

bool UIManager::InBuildMode() const { return GetPanel<BuildersPanel>()->Showing(); }

void UIManager::SetBuildMode(bool on) {
  _buildToggle->SetShown(!on);
  const auto relabel = [this, on] { _backBtnText->SetText(on ? kFinishText : kBackText); };
  BuildersPanel& builders = *GetPanel<BuildersPanel>();
  on ? builders.Show(true, relabel) : builders.Hide(true, relabel);
  LevelManager::Instance()->MakeRoomForBuilders(on);
}

void UIManager::BackOutOfBuildMode() {
  // If a review is due, the ad is skipped here and the prompt is tried at the end. If an ad is on
  // screen by then, CanShow refuses and no prompt lands on top of it.
  OfferInterstitial(BuildersPanel::kAdKey);
  SetBuildMode(false);
  // Puts the label right at once, without relying on when the callback given to Hide runs.
  _backBtnText->SetText(kBackText);
  ReviewMatchCalculatorExtensions::TryShowAppReview(*ReviewMatchCalculator::Instance());
}

void UIManager::BackToMenu() {
  // Handed over before the menu scene is asked for, so that the details are in place when it
  // shows.
  GameManager::SetMenuDetails({LevelManager::Instance()->GetWeaponTransfer()});
  AddictiveSceneManager::Instance()->Show(SceneNames::kMainMenu);
  OfferInterstitial(kLeavingAdKey);
}

}  // namespace Build
