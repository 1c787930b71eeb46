#include "weapons/revolver/revolver_auto_simulator.h"

#include "engine/routines/waits.h"

namespace {

constexpr float kRodPushed = 0.95f;
constexpr float kRodReturnSeconds = 1;
constexpr float kPauseSeconds = 0.1f;

}  // namespace

bool RevolverAutoSimulator::CanLoad() const {
  return !Crane().IsOpen() && (!GetGun().IsInTransition() || Crane().IsInTransition());
}

Routine RevolverAutoSimulator::EjectAndFill() {
  const RevolverBarrel* barrel = &Crane().Barrel();
  if (barrel->MaxReloadableBullet() < barrel->MaxBullets()) {
    co_await Drag(barrel->HandleLinearInteractionDetector(), {},
                  [barrel] { return barrel->HandleNormalized() > kRodPushed; });
    co_await WaitAtMost(kRodReturnSeconds, [barrel] { return barrel->HandleNormalized() == 0; });
    co_await Seconds(kPauseSeconds);
  }
  Crane().Reload();
}
