#include "workshop/flow/weapon_preparation.h"

#include "engine/routines/waits.h"
#include "weapons/simulators/gun_auto_simulator.h"

namespace Build::WeaponPreparation {
namespace {

// A part may rest half open, waiting for the finger that only comes after the set-up.
constexpr double kPatience = 3;

Routine Settle(Ref<Weapon> weapon) {
  return WaitPatiently([weapon] { return !weapon->IsInTransition(); });
}

}  // namespace

Routine WaitPatiently(std::function<bool()> done) {
  const double deadline = Time::Now() + kPatience;
  while (!done() && Time::Now() < deadline) co_await NextFrame();
}

Routine Initialize(Ref<Weapon> weapon) {
  if (!weapon->Initializing()) weapon->Init();
  while (weapon->Initializing()) co_await NextFrame();
}

Routine Load(Ref<Weapon> weapon) {
  // The parts of a new weapon make their detectors in their first frame.
  co_await NextFrame();
  co_await Settle(weapon);

  // The gun is asked, not its simulator: to a gun without a bolt, loading means opening up.
  const Gun* gun = weapon.As<Gun>();
  const Ref<GunAutoSimulator> simulator = weapon->GetComponent<GunAutoSimulator>();
  if (!gun || !gun->HasLoad() || !simulator || !simulator->CanLoad()) co_return;

  weapon->SetInteraction(true);
  simulator->Load();
  while (simulator->IsBusy()) co_await NextFrame();
  co_await Settle(weapon);
  weapon->SetInteraction(false);
}

}  // namespace Build::WeaponPreparation
