/*
 * Works the bolt as four drags on the carrier's two detectors, each awaited before the next.
 */
#include "weapons/sniper/sniper_auto_simulator.h"

#include "engine/errors.h"

namespace {

constexpr float kHandSpeed = 1200;
constexpr float kFullyUp = 0.99f;

}  // namespace

void SniperAutoSimulator::Load() { Run(WorkBolt(BoltOfKind<SniperBoltCarrier>())); }

Routine SniperAutoSimulator::WorkBolt(const SniperBoltCarrier* bolt) {
  constexpr Pace kOpening{kHandSpeed, true};
  constexpr Pace kClosing{kHandSpeed, false};
  InteractionDetector* lift = bolt->HandleUnLockLinearInteractionDetector();
  InteractionDetector* slide = bolt->GetLinearInteractionDetector();
  // The carrier slides only above a lift of 0.98, so this move has to be finished first.
  co_await Drag(lift, kOpening, [bolt] { return bolt->UnlockNormalized() > kFullyUp; });
  co_await Rack(slide, kHandSpeed);
  // The carrier ignores the lift detector while the bolt is open, so the slide closes before the
  // handle goes down.
  co_await Drag(slide, kClosing, [bolt] { return bolt->Normalized() <= 0; });
  co_await Drag(lift, kClosing, [bolt] { return bolt->UnlockNormalized() <= 0; });
}
