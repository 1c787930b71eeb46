/*
 * Works a revolver as a player would, by tapping the latch and dragging the rod and the crane,
 * while the fill is asked of the crane directly. The steps of a refill are awaited in turn, as
 * each needs the one before it finished: empty, fill, shut.
 */
#include "weapons/revolver/revolver_auto_simulator.h"

#include "engine/routines/waits.h"

namespace {

constexpr float kRodPushed = 0.95f;
constexpr float kRodReturnSeconds = 1;
constexpr float kPauseSeconds = 0.1f;
/// Well over the time that filling a cylinder takes.
constexpr float kFillPatience = 10;
constexpr float kCraneSpeed = 600;

}  // namespace

bool RevolverAutoSimulator::CanLoad() const {
  return !Crane().IsOpen() && (!GetGun().IsInTransition() || Crane().IsInTransition());
}

Routine RevolverAutoSimulator::Refill() {
  // Fewer empty chambers than chambers means that something is still inside. One spent case in a
  // cylinder of six gives 5 < 6, so the rod is pushed, which throws out live rounds too.
  if (Crane().Barrel().MaxReloadableBullet() < Crane().Barrel().MaxBullets()) {
    co_await EmptyCylinder();
  }
  Crane().Reload();
  co_await WaitAtMost(kFillPatience, [this] { return !Crane().ReloadingBullets(); });
  co_await Drag(Crane().GetLinearInteractionDetector(), {kCraneSpeed, Crane().IsDragAxisUp()},
                [this] { return Crane().Normalized() <= 0; });
}

Routine RevolverAutoSimulator::EmptyCylinder() {
  const RevolverBarrel* barrel = &Crane().Barrel();
  co_await Drag(barrel->HandleLinearInteractionDetector(), {},
                [barrel] { return barrel->HandleNormalized() > kRodPushed; });
  co_await WaitAtMost(kRodReturnSeconds, [barrel] { return barrel->HandleNormalized() == 0; });
  co_await Seconds(kPauseSeconds);
}
