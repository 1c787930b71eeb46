/*
 * Copies the stored settings into the toggles whenever the panel is shown, and copies a toggle
 * back into `GameSettings` when its change action runs. The panel keeps no values of its own, so
 * closing it has nothing to confirm or undo. A new setting needs a toggle field, a line in Show, a
 * handler and an action name.
 */
#include "shell/panels/settings_panel.h"

#include "engine/assets/fields.h"
#include "foundation/saves/game_settings.h"

// Read again at every showing, so that a setting changed elsewhere since the last one appears
// here.
void SettingsPanel::Show(bool animate, Callback completed) {
  Panel::Show(animate, std::move(completed));
  _vibrationToggle->SetIsOn(GameSettings::EnableVibration());
  _shakeToggle->SetIsOn(GameSettings::EnableShakeToFire());
  _smokeToggle->SetIsOn(GameSettings::EnableSmokeFX());
  _unlimitedToggle->SetIsOn(GameSettings::EnableUnlimitedAmmo());
}

void SettingsPanel::OnVibrationToggleChanged() {
  GameSettings::SetEnableVibration(_vibrationToggle->IsOn());
}

void SettingsPanel::OnShakeToggleChanged() {
  GameSettings::SetEnableShakeToFire(_shakeToggle->IsOn());
}

void SettingsPanel::OnSmokeToggleChanged() { GameSettings::SetEnableSmokeFX(_smokeToggle->IsOn()); }

void SettingsPanel::OnUnlimitedToggleChanged() {
  GameSettings::SetEnableUnlimitedAmmo(_unlimitedToggle->IsOn());
}

void SettingsPanel::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Add("_vibrationToggle", _vibrationToggle);
  fields.Add("_shakeToggle", _shakeToggle);
  fields.Add("_smokeToggle", _smokeToggle);
  fields.Add("_unlimitedToggle", _unlimitedToggle);
}

void SettingsPanel::DescribeActions(Actions& actions) {
  Panel::DescribeActions(actions);
  actions.Add("OnVibrationToggleChanged", [this] { OnVibrationToggleChanged(); });
  actions.Add("OnShakeToggleChanged", [this] { OnShakeToggleChanged(); });
  actions.Add("OnSmokeToggleChanged", [this] { OnSmokeToggleChanged(); });
  actions.Add("OnUnlimitedToggleChanged", [this] { OnUnlimitedToggleChanged(); });
}
