/*
 * Binds the shown weapon's builder to the attachment tiles and the skin buttons, and unbinds it on
 * hiding. Each time the panel is enabled, a routine waits for an initialised weapon and then calls
 * SetBuilder, which picks the attachment and the skin part out of the builder; either may be
 * missing. A press on the random-skin button spends a use and applies a skin or, with the count at
 * 0, offers an ad that adds uses.
 */
#include "workshop/panels/builders_panel.h"

#include "ads/ads_manager.h"
#include "engine/routines/waits.h"
#include "foundation/saves/uses_handler.h"
#include "shell/locks/rewarded_offer.h"
#include "shell/panels/pop_up_panel.h"
#include "shell/panels/shared_ui_manager.h"
#include "workshop/flow/level_manager.h"

using Zentar::Ads::AdsManager;

namespace {

constexpr int kUsesPerAd = 72;
constexpr RewardedOffer kMoreSkins{"LOCKED", "WATCH AD TO UNLOCK SKIN BUILDER?", "NO ADS",
                                   "NO ADS AT THIS TIME, PLEASE TRY LATER"};
// Opening build mode with few passes left tops them up, so that a short visit ends without an ad.
constexpr int kFewPasses = 4;
constexpr int kFreshPasses = 7;

// Null without a builder or when none of its parts is a T; among several, the first wins.
template <class T>
T* FirstOf(IBuilder* builder) {
  if (!builder) return nullptr;
  for (Build::PartBuilder* part : builder->Builders()) {
    if (T* match = dynamic_cast<T*>(part)) return match;
  }
  return nullptr;
}

// Null also while the weapon is still initialising, which keeps BindToWeapon waiting.
Weapon* ReadyWeapon() {
  const Build::LevelManager* level = Build::LevelManager::Instance();
  Weapon* weapon = level ? level->GetWeapon() : nullptr;
  return weapon && weapon->Initialized() ? weapon : nullptr;
}

}  // namespace

void BuildersPanel::SetBuilder(IBuilder* builder) {
  _builder = builder;
  _attachmentPanel->SetBuilder(FirstOf<Build::AttachmentBuilder>(builder));
  _attachmentPanel->GetGameObject().SetActive(AttachmentBuilder() != nullptr);
  SetSkinBuilder(FirstOf<Build::SkinBuilder>(builder));
}

void BuildersPanel::SetSkinBuilder(Build::SkinBuilder* builder) {
  _skinBuilder = builder;
  // Both buttons are hidden while there is no skin builder. Their click handlers rely on this and
  // use _skinBuilder without a check.
  _randomCamoButton->GetGameObject().SetActive(builder != nullptr);
  _noCamoButton->GetGameObject().SetActive(builder != nullptr);
  ShowUsesLeft();
}

void BuildersPanel::EnableSkinBuild(bool enable) {
  // This may come before the panel has ever been opened, and so before its creation hook.
  ListenToScene();
  _randomCamoButton->SetInteractable(enable);
}

void BuildersPanel::OnHide() {
  // This also removes the tiles and hides the skin buttons, so nothing of the last weapon is left
  // when the panel opens again.
  SetBuilder(nullptr);
  _randomCamoButton->SetInteractable(true);
}

void BuildersPanel::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Add("_attachmentPanel", _attachmentPanel);
  fields.Add("_randomCamoButton", _randomCamoButton);
  fields.Add("_noCamoButton", _noCamoButton);
}

void BuildersPanel::OnCreate() {
  Panel::OnCreate();
  _noCamoButton->Clicked.Add(this, &BuildersPanel::OnClickNoCamo);
  _randomCamoButton->Clicked.Add(this, &BuildersPanel::RandomCamoButtonOnClicked);
  ListenToScene();
}

void BuildersPanel::OnEnable() {
  Panel::OnEnable();
  StartRoutine(BindToWeapon());
}

void BuildersPanel::OnShowCompleted() {
  Panel::OnShowCompleted();
  AdsManager& ads = *AdsManager::Instance();
  // With 4 passes left the number becomes 7; with 5 it stays 5.
  if (ads.GetPassInterstitial(kAdKey) <= kFewPasses) ads.SetPassInterstitial(kAdKey, kFreshPasses);
}

void BuildersPanel::OnDestroy() {
  if (const auto scenes = AddictiveSceneManager::Instance()) scenes->UnRegisterListener(this);
}

void BuildersPanel::ListenToScene() {
  const auto scenes = AddictiveSceneManager::Instance();
  // The flag is set only once there is a manager, so a call that comes too early can be repeated
  // later, while a call after a successful one registers nothing twice.
  if (!scenes || std::exchange(_listening, true)) return;
  scenes->RegisterListener(this, GetGameObject().SceneName());
}

Routine BuildersPanel::BindToWeapon() {
  co_await NextFixedStep();
  co_await Until([] { return ReadyWeapon() != nullptr; });
  SetBuilder(ReadyWeapon()->Builder());
}

void BuildersPanel::ShowUsesLeft() {
  if (_skinBuilder) _randomCamoButton->SetCount(UsesHandler::GetUseCountLeft(_skinBuilder->Id()));
}

void BuildersPanel::RandomCamoButtonOnClicked(CounterButton& button) {
  // This press only makes the offer. Even after a rewarded ad, the skin takes another press.
  if (button.Count() <= 0) return AddUsesForBuilder();
  UsesHandler::SubUsesCount(_skinBuilder->RandomCamoUsesId());
  ShowUsesLeft();
  _skinBuilder->ApplyRandomSkin();
  AdsManager::Instance()->PassInterstitial(kAdKey);
}

void BuildersPanel::AddUsesForBuilder() {
  // The answer may come when the panel is gone or bound to another weapon. The id is therefore
  // copied into the callback, and the uses are credited before the panel is looked at.
  kMoreSkins.Make(
      SharedUIManager::Panel<PopUpPanel>(),
      [panel = Ref<BuildersPanel>(this), usesId = _skinBuilder->RandomCamoUsesId()](bool rewarded) {
        if (!rewarded) return;
        UsesHandler::AddUsesCount(usesId, kUsesPerAd);
        if (panel) panel->ShowUsesLeft();
      });
}
