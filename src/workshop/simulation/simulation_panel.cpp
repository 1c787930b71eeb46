/*
 * Binds a panel to its weapon, starts the set-up routine of the derived class and opens or closes
 * the settings.
 */
#include "workshop/simulation/simulation_panel.h"

#include "engine/scene/actions.h"
#include "shell/panels/settings_panel.h"

namespace Build {

void SimulationPanel::SetUp(Weapon& weapon) {
  // Stored before the routine starts, because DoSetUp overrides may read it through GetWeapon().
  _weapon = &weapon;
  StartRoutine(DoSetUp(_weapon));
}

void SimulationPanel::ShowMenu() { Settings().Show(); }
void SimulationPanel::HideMenu() { Settings().Hide(); }

void SimulationPanel::DescribeActions(Actions& actions) {
  Panel::DescribeActions(actions);
  actions.Add("ShowMenu", [this] { ShowMenu(); });
  actions.Add("HideMenu", [this] { HideMenu(); });
}

SettingsPanel& SimulationPanel::Settings() {
  if (!_settingsPanel) _settingsPanel = Core::UIService::GetPanel<SettingsPanel>();
  return *_settingsPanel;
}

}  // namespace Build
