/*
 * Works a shotgun's action and reload in place of a player. An automatic is left to the base
 * class, while a pump needs a single grab, after which the routine waits for the strokes to end.
 */
#include "weapons/shotgun/shot_gun_auto_simulator.h"

#include <fmt/core.h>

#include "weapons/require.h"

namespace {

constexpr float kNearlyShut = 0.1f;
constexpr float kHandSpeed = 4000;
constexpr float kLongestPumpSeconds = 2;

}  // namespace

bool ShotGunAutoSimulator::CanLoad() const {
  return GunAutoSimulator::CanLoad() && GetGun().GetBoltCarrier()->Normalized() < kNearlyShut;
}

void ShotGunAutoSimulator::Reload() {
  if (!IsBusy()) GetShotGun().Reload();
}

void ShotGunAutoSimulator::Load() {
  const auto& action = dynamic_cast<ShotGunHandleBoltCarrier&>(*GetGun().GetBoltCarrier());
  if (action.Automatic()) return GunAutoSimulator::Load();
  Run(Pump(&action));
}

void ShotGunAutoSimulator::Validate() {
  const Gun* gun = GetComponent<Gun>();
  Require(dynamic_cast<const ShotGun*>(gun),
          fmt::format("the object needs a ShotGun, and has {}", gun ? gun->TypeName() : "no Gun"));
  Require(gun->HasLoad(), "the ShotGun's boltCarrier must be set");
}

// The touch alone runs both strokes.
Routine ShotGunAutoSimulator::Pump(const ShotGunHandleBoltCarrier* pump) {
  if (!Grab(pump->GetLinearInteractionDetector(), {kHandSpeed})) co_return;
  // The two strokes last 0.6 and 0.2 seconds, 0.8 together, so the limit of 2 leaves room and
  // still ends a wait on a stuck pump.
  co_await WaitAtMost(kLongestPumpSeconds, [pump] { return !pump->IsPumping(); });
}
