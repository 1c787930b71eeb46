// The workshop's heaviest frames.

#include "bench/figures.h"
#include "bench/rig/rig.h"
#include "foundation/saves/game_settings.h"
#include "hosts/inspection/targets.h"

namespace {

/// Continuous fire with smoke and a skin, under the banner.
FrameCosts FireTheBelt(Frames frames, double seconds) {
  Rig rig(frames);
  rig.Open("BELT_1");
  rig.Run(R"(include dressing/begin.steps
             tap random-skin
             include dressing/finish.steps
             until BannerLink.active == true
             press gun-panel/fire
             until gun-panel/counter:*.CurrentBullets < 60)");
  // Switched on only after the script has seen the counter fall below 60.
  GameSettings::SetEnableUnlimitedAmmo(true);
  const FrameCosts costs = rig.Measure([&] { rig.Wait(seconds); });
  // Demands at least one vibration for each second asked for, so 60 seconds need 60. The exception
  // reaches `AddFigures`, which reports the benchmark as failed.
  if (rig.Device().vibrations < seconds) throw std::runtime_error("the gun has stopped");
  return costs;
}

FIGURES(BeltFire) {
  const FrameCosts costs = FireTheBelt(Frames::Composed, 60);
  // Of 3,600 samples, the 99th percentile is the sorted one at index 3,563, which leaves 36 above
  // it.
  return {{"median_ms", costs.mainThread.Median()},
          {"p99_ms", costs.mainThread.Percentile(0.99)},
          {"draw_calls", costs.drawCalls.Most()}};
}

FIGURES(BeltFireRasterised) { return FireTheBelt(Frames::Rasterised, 10).Felt(); }

FIGURES(FingerToPose) {
  Rig rig(Frames::Composed);
  rig.Open("RIFLE_1");
  rig.Run("wait 1\n press bolt-carrier/bolt\n move -20 0 0.1\n wait 0.5");
  const Transform& bolt = FindObject("bolt-carrier/bolt")->GetTransform();
  // A copy, while `bolt` is a reference that shows each new position.
  const Vec3 before = bolt.LocalPosition();
  rig.Move({-20, 0}, 0);  // one frame
  int late = 0;
  // Stays 0 if the bolt has already moved in the frame of the `Move` itself. The limit ends the
  // loop after one second's worth of frames.
  for (; bolt.LocalPosition() == before && late < rig.frameRate; ++late) rig.Step();
  return {{"frames_late", late}};
}

FIGURES(OpeningRasterised) {
  Rig rig(Frames::Rasterised);
  rig.Run("tapuntil nextGun menuPanel:*.WeaponId == RIFLE_1\n wait 1");
  // The weapon is selected beforehand, so only entering the workshop is measured.
  return rig.Measure("include workshop/enter.steps RIFLE_1").Felt();
}

FIGURES(FirstShotRasterised) {
  Rig rig(Frames::Rasterised);
  rig.Open("RIFLE_1");
  rig.Wait(0.5);
  return rig.Measure("tap gun-panel/fire\n until host:vibrations > 0\n wait 1").Felt();
}

FIGURES(GrenadeRasterised) {
  Rig rig(Frames::Rasterised);
  rig.Open("BOMB_1");
  rig.Run("wait 0.5\n tap grenade");
  // The tap itself is played before measuring begins.
  const FrameCosts costs =
      rig.Measure("until Gun_BOMB_1:Bomb.CurrentState == Exploding\n wait 1.5");
  return costs.Felt();
}

}  // namespace
