/*
 * Lets the player light a saber, shows its charge and offers a recharge for watching an ad.
 * DoSetUp waits for the weapon and then subscribes to its permission for skin building, which
 * starts out disabled. OnFrame polls the saber and refreshes the recharge button, slider and
 * texts, so the input handlers only pass presses on and update no display themselves.
 */
#include "workshop/simulation/saber_simulation_panel.h"

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "shell/locks/rewarded_offer.h"
#include "shell/panels/pop_up_panel.h"
#include "shell/panels/shared_ui_manager.h"
#include "workshop/flow/ui_manager.h"
#include "workshop/panels/builders_panel.h"

namespace Build {
namespace {

constexpr RewardedOffer kRecharge{"RECHARGE", "WATCH AD AND RECHARGE", "No Ads",
                                  "No ads, please try later."};

void EnableSkinBuild(bool enable) { UIManager::Instance()->EnableSkinBuild(enable); }

}  // namespace

void SaberSimulationPanel::OnClickReCharge() {
  kRecharge.Make(SharedUIManager::Panel<PopUpPanel>(),
                 [saber = Ref<Saber>(GetSaber())](bool rewarded) {
                   if (rewarded && saber) saber->ReCharge();
                 });
}

void SaberSimulationPanel::OnFirePointerDown() {
  if (GetSaber() && GetSaber()->Interaction()) GetSaber()->Press();
}

// Unlike the press, the release does not ask Interaction(), so a press is still let go if
// interaction has ended meanwhile.
void SaberSimulationPanel::OnFirePointerUp() {
  if (GetSaber()) GetSaber()->ReleaseBoost();
}

void SaberSimulationPanel::Wording::Describe(Fields& fields) {
  fields.Add("button", button);
  fields.Add("advice", advice);
}

void SaberSimulationPanel::Describe(Fields& fields) {
  SimulationPanel::Describe(fields);
  fields.Add("_reloadBtn", _reloadBtn);
  fields.Add("_chargeSlider", _chargeSlider);
  fields.Add("_fireText", _fireText);
  fields.Add("_adviceText", _adviceText);
  fields.Add("_whenOff", _whenOff);
  fields.Add("_whenOffInBuildMode", _whenOffInBuildMode);
  fields.Add("_whenLit", _whenLit);
  fields.Add("_whenSpent", _whenSpent);
}

void SaberSimulationPanel::DescribeActions(Actions& actions) {
  SimulationPanel::DescribeActions(actions);
  actions.Add("OnClickReCharge", [this] { OnClickReCharge(); });
  actions.Add("OnFirePointerDown", [this] { OnFirePointerDown(); });
  actions.Add("OnFirePointerUp", [this] { OnFirePointerUp(); });
}

void SaberSimulationPanel::OnFrame() {
  if (!GetSaber()) return;
  // This must come before SetShown: a button still hidden marks the moment the need arises, so
  // skin building is switched off then and not again each frame.
  if (NeedsCharge() && !_reloadBtn->Showing()) EnableSkinBuild(false);
  _reloadBtn->SetShown(NeedsCharge());
  _chargeSlider->SetNormalizedValue(Saber::Charge());
  _fireText->SetText(CurrentWording().button);
  _adviceText->SetText(CurrentWording().advice);
}

void SaberSimulationPanel::OnDisable() {
  SimulationPanel::OnDisable();
  if (GetSaber()) GetSaber()->SkinBuildAllowed.Remove(this);
  if (_reloadBtn && _reloadBtn->Showing()) _reloadBtn->Hide(false);
}

Routine SaberSimulationPanel::DoSetUp(Ref<Weapon> weapon) {
  co_await Until([&weapon] { return weapon->Initialized(); });
  // GetSaber() casts the weapon that SetUp stored, so this panel must be given a Saber.
  GetSaber()->SkinBuildAllowed.Add(this, [](bool allowed) { EnableSkinBuild(allowed); });
  EnableSkinBuild(false);
}

// The order sets the priority: a boosted saber gets the lit wording even if the charge is spent,
// and the builders panel matters only when neither holds.
const SaberSimulationPanel::Wording& SaberSimulationPanel::CurrentWording() const {
  if (GetSaber()->CurrentState() == Saber::State::Boosted) return _whenLit;
  if (Saber::IsSpent()) return _whenSpent;
  return GetPanel<BuildersPanel>()->Showing() ? _whenOffInBuildMode : _whenOff;
}

}  // namespace Build
