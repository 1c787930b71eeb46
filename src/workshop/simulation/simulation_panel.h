#pragma once

#include "foundation/panels/panel.h"
#include "weapons/weapon.h"

class SettingsPanel;

namespace Build {

/// The on-screen controls of one kind of weapon.
class SimulationPanel : public Core::Panel {
 public:
  virtual WeaponType GetWeaponType() const = 0;

  Weapon* GetWeapon() const { return _weapon; }
  /// The panel must be active.
  void SetUp(Weapon& weapon);

  /// Show and hide the settings.
  void ShowMenu();
  void HideMenu();

 protected:
  void DescribeActions(Actions& actions) override;
  virtual Routine DoSetUp(Ref<Weapon> weapon) = 0;

 private:
  SettingsPanel& Settings();

  Ref<Weapon> _weapon;
  Ref<SettingsPanel> _settingsPanel;
};

}  // namespace Build
