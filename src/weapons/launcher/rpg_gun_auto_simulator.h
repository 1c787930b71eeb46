#pragma once

#include "weapons/launcher/rpg_gun.h"
#include "weapons/simulators/gun_auto_simulator.h"

/// Reloads a launcher, and offers its hammer as a further action.
class RPGGunAutoSimulator : public GunAutoSimulator {
 public:
  bool CanFire() const override;
  bool CanReload() const override;
  std::vector<GunAction> OtherActions() override;
  void Reload() override;

 private:
  RPGGun& Launcher() const { return dynamic_cast<RPGGun&>(GetGun()); }
};
