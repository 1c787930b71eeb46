/*
 * Gives the simulator its shotgun form: `Load` chooses between the base class's way and `Pump`.
 */
#pragma once

#include "weapons/shotgun/shot_gun.h"
#include "weapons/shotgun/shot_gun_handle_bolt_carrier.h"
#include "weapons/simulators/gun_auto_simulator.h"

/// Pumps or racks a shotgun, and fills its tube.
class ShotGunAutoSimulator : public GunAutoSimulator {
 public:
  // The cast throws `std::bad_cast` for another kind of gun, which `Validate` rules out.
  ShotGun& GetShotGun() const { return dynamic_cast<ShotGun&>(GetGun()); }

  bool CanLoad() const override;
  void Reload() override;
  void Load() override;

 protected:
  void Validate() override;

 private:
  Routine Pump(const ShotGunHandleBoltCarrier* pump);
};
