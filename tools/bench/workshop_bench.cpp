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
  GameSettings::SetEnableUnlimitedAmmo(true);
  const FrameCosts costs = rig.Measure([&] { rig.Wait(seconds); });
  if (rig.Device().vibrations < seconds) throw std::runtime_error("the gun has stopped");
  return costs;
}

FIGURES(BeltFire) {
  const FrameCosts costs = FireTheBelt(Frames::Composed, 60);
  return {{"median_ms", costs.mainThread.Median()},
          {"p99_ms", costs.mainThread.Percentile(0.99)},
          {"draw_calls", costs.drawCalls.Most()}};
}

FIGURES(BeltFireRasterised) {
  const FrameCosts costs = FireTheBelt(Frames::Rasterised, 10);
  return {{"median_ms", costs.wall.Median()},
          {"p99_ms", costs.wall.Percentile(0.99)},
          {"all_cores_ms", costs.allThreads.Median()}};
}

FIGURES(FingerToPose) {
  Rig rig(Frames::Composed);
  rig.Open("RIFLE_1");
  rig.Run("wait 1\n press bolt-carrier/bolt\n move -20 0 0.1\n wait 0.5");
  const Transform& bolt = FindObject("bolt-carrier/bolt")->GetTransform();
  const Vec3 before = bolt.LocalPosition();
  rig.Move({-20, 0}, 0);  // one frame
  int late = 0;
  for (; bolt.LocalPosition() == before && late < rig.frameRate; ++late) rig.Step();
  return {{"frames_late", late}};
}

FIGURES(FirstShotRasterised) {
  Rig rig(Frames::Rasterised);
  rig.Run("tapuntil nextGun menuPanel:*.WeaponId == RIFLE_1\n wait 1");
  const FrameCosts opening = rig.Measure("include workshop/enter.steps RIFLE_1");
  const FrameCosts shot = rig.Measure(R"(tap gun-panel/fire
                                         until host:vibrations > 0
                                         wait 1)");
  return {{"longest_opening_ms", opening.wall.Most()}, {"longest_shot_ms", shot.wall.Most()}};
}

FIGURES(GrenadeRasterised) {
  Rig rig(Frames::Rasterised);
  rig.Open("BOMB_1");
  rig.Run("wait 0.5\n tap grenade");
  const FrameCosts costs = rig.Measure(R"(until Gun_BOMB_1:Bomb.CurrentState == Exploding
                                          until Gun_BOMB_1:Bomb.CurrentState == Ready)");
  return {{"longest_ms", costs.wall.Most()}};
}

}  // namespace
