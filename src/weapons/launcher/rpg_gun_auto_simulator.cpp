/*
 * Adds the launcher's own conditions to the base's answers: firing needs an armed hammer, and
 * reloading needs an empty launcher with no reload under way.
 */
#include "weapons/launcher/rpg_gun_auto_simulator.h"

bool RPGGunAutoSimulator::CanFire() const {
  return Launcher().Hammer().IsArmed() && GunAutoSimulator::CanFire();
}

bool RPGGunAutoSimulator::CanReload() const {
  const RPGGun& launcher = Launcher();
  return GunAutoSimulator::CanReload() && !launcher.Reloading() && launcher.LiveRounds() == 0;
}

std::vector<GunAutoSimulator::GunAction> RPGGunAutoSimulator::OtherActions() {
  const Ref<RPGHammer> hammer = &Launcher().Hammer();
  return {{[hammer] { hammer->ToggleMode(); }, "Hammer"}};
}

void RPGGunAutoSimulator::Reload() {
  // The launcher tests its props as well, so a call while they slide in does nothing.
  if (!IsBusy() && CanReload()) Launcher().Reload();
}
