/*
 * Works the gun through its touch detectors, as a finger would. A belt change swings the cover
 * open, taps the belt, waits and swings the cover shut. Loading pulls the handle fully back and
 * pushes it home, twice if the handle has to catch the bolt first.
 */
#include "weapons/belts/machine_gun_gun_auto_simulator.h"

namespace {

constexpr float kCoverSpeed = 500;
/// Well over the time that a belt change takes.
constexpr float kChangePatience = 5;

}  // namespace

bool MachineGunGunAutoSimulator::CanLoad() const {
  // An open cover has put the bolt out of use.
  return GunAutoSimulator::CanLoad() && !Cover().IsCoverOpen();
}

bool MachineGunGunAutoSimulator::CanReload() const {
  return GunAutoSimulator::CanReload() && Cover().HandleNormalized() <= 0;
}

void MachineGunGunAutoSimulator::Load() { Run(Chamber(BoltOfKind<MachineGunBoltCarrier>())); }

Routine MachineGunGunAutoSimulator::ChangeBelt() {
  InteractionDetector* swing = Cover().GetAngularInteractionDetector();
  // Must reach fully open, because a tap on the belt is ignored before that.
  co_await Drag(swing, {kCoverSpeed}, [this] { return Cover().IsCoverOpen(); });
  co_await Tap(Cover().BeltTapInteractionDetector());
  // A full change takes about 2.8 seconds: 1 down, pauses of 0.5 and 0.3, and 1 up. After 5 the
  // cover is shut regardless.
  co_await WaitAtMost(kChangePatience, [this] { return !Cover().ChangingBullet(); });
  co_await Drag(swing, {kCoverSpeed, false}, [this] { return Cover().HandleNormalized() <= 0; });
}

Routine MachineGunGunAutoSimulator::Chamber(const MachineGunBoltCarrier* bolt) {
  // An uncoupled handle catches the bolt only on coming home, so its first stroke loads nothing.
  if (!bolt->HandleLocked() && !bolt->CurrentBullet()) co_await PullAndPush(bolt);
  // For an uncoupled handle over an empty chamber, the stroke before ended at 0 and coupled the
  // two, so this one draws the bolt.
  co_await PullAndPush(bolt);
}

Routine MachineGunGunAutoSimulator::PullAndPush(const MachineGunBoltCarrier* bolt) {
  InteractionDetector* slide = bolt->GetLinearInteractionDetector();
  co_await Drag(slide, {kRackSpeed}, [bolt] { return bolt->HandleNormalized() > kFullyBack; });
  // The handle does not spring back, so it has to be pushed all the way home.
  co_await Drag(slide, {kRackSpeed, false}, [bolt] { return bolt->HandleNormalized() <= 0; });
}
