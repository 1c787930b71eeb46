/*
 * Extends the common simulator with routines for the belt change and the two-way handle stroke,
 * both of which reach the cover or bolt through the gun.
 */
#pragma once

#include "weapons/belts/machine_gun.h"
#include "weapons/belts/machine_gun_bolt_carrier.h"
#include "weapons/simulators/gun_auto_simulator.h"

/// For a belt-fed gun, whose cover and handle must be worked both ways.
class MachineGunGunAutoSimulator : public GunAutoSimulator {
 public:
  // Throws `std::bad_cast` on any other kind of gun.
  MachineGun& Machine() const { return dynamic_cast<MachineGun&>(GetGun()); }

  bool CanLoad() const override;
  bool CanReload() const override;
  void Reload() override { Run(ChangeBelt()); }
  void Load() override;

 private:
  M249BulletProviderHolder& Cover() const { return Machine().MachineGunBulletProviderHolder(); }
  Routine ChangeBelt();
  // The routine keeps this raw pointer across its waits, so the bolt must outlive it.
  Routine Chamber(const MachineGunBoltCarrier* bolt);
  Routine PullAndPush(const MachineGunBoltCarrier* bolt);
};
