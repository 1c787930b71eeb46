#pragma once

#include "weapons/revolver/revolver.h"
#include "weapons/simulators/gun_auto_simulator.h"

/// For a revolver: `Load` swings the crane out; `Reload` empties the cylinder, fills it and swings
/// the crane shut.
class RevolverAutoSimulator : public GunAutoSimulator {
 public:
  Revolver& GetRevolver() const { return dynamic_cast<Revolver&>(GetGun()); }

  bool HasLoad() const override { return true; }
  bool CanLoad() const override;
  bool CanReload() const override { return Crane().IsOpen() && !Crane().ReloadingBullets(); }
  void Load() override { Run(Tap(Crane().SwitchTapInteractionDetector())); }
  void Reload() override { Run(Refill()); }

 private:
  RevolverBulletProviderHolder& Crane() const {
    return GetRevolver().GetRevolverBulletProviderHolder();
  }
  Routine Refill();
  Routine EmptyCylinder();
};
