#pragma once

#include <functional>

#include "weapons/weapon.h"

/// The steps that make an arriving weapon ready. Each ends, whatever state the weapon is in.
namespace Build::WeaponPreparation {

/// Sees the weapon's initialisation through, starting it again if it was cut short.
Routine Initialize(Ref<Weapon> weapon);
/// Waits until `done` holds, but no longer than a part may rest half open.
Routine WaitPatiently(std::function<bool()> done);
/// Has the simulator chamber a round, where the gun allows that, and waits for its parts to rest.
Routine Load(Ref<Weapon> weapon);

}  // namespace Build::WeaponPreparation
