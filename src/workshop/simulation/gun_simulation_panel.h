#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "weapons/simulators/gun_auto_simulator.h"
#include "workshop/counters/multi_bullets_ui.h"
#include "workshop/simulation/simulation_panel.h"

namespace Build {

/// The buttons that work a gun through its simulator, and the counter of its rounds.
class GunSimulationPanel : public SimulationPanel {
 public:
  WeaponType GetWeaponType() const override { return WeaponType::Gun; }

  Gun* GetGun() const { return _gun; }
  void SetGun(Gun* gun);
  GunAutoSimulator* GetGunAutoSimulator() const { return _simulator; }

  /// Each acts only once the gun is set up, and the first three only when its simulator can.
  void Reload();
  void Load();
  void SwitchFireMode();
  void ShootStart();
  void ShootEnd();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnLateFrame() override;
  void OnDisable() override;
  Routine DoSetUp(Ref<Weapon> weapon) override;

 private:
  bool IsReady() const;
  bool IsIdle() const { return IsReady() && !_simulator->IsBusy(); }
  bool CanReload() const { return IsIdle() && _simulator->CanReload(); }
  bool CanLoad() const { return IsIdle() && _simulator->HasLoad() && _simulator->CanLoad(); }
  bool CanSwitch() const { return IsIdle() && _simulator->CanSwitch(); }

  void Listen();
  void StopListening();
  void OfferButtons();
  void UpdateButtons();
  void UpdateReloadButton();
  void FollowRounds();
  void RefreshCounter();

  Ref<ShowHidable> reloadBtn;
  Ref<Button> _loadBtn;
  Ref<Button> _switchBtn;
  Ref<Button> _triggerBtn;
  /// The mode button's caption, and its text for each position of the safety switch.
  Ref<Text> _modeText;
  std::vector<std::string> _modeNames;
  Ref<MultiBulletsUI> _bulletsUI;
  /// For designers; the panel reads neither.
  Ref<Button> _gunBounceBtn;
  bool DisableActionButtons = false;

  Ref<Gun> _gun;
  Ref<GunAutoSimulator> _simulator;
  /// What the gun's provider held when last looked at.
  int _storedRounds = 0;
  bool _triggering = false;
};

}  // namespace Build
