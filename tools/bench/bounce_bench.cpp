// The mini-game at its fullest.

#include "bench/figures.h"
#include "bench/rig/rig.h"
#include "bounce/level/level_manager.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"

namespace {

using Game::Bounce::LevelGenerator;
using Game::Bounce::LevelManager;

constexpr int kLevel = 100;

/// With a dressed rifle, under the banner.
void EnterTheMiniGame(Rig& rig) {
  LevelManager::SetCompletedLevel(kLevel - 1);
  rig.Open("RIFLE_1");
  rig.Run(R"(include dressing/begin.steps
             tap random-skin
             include dressing/finish.steps
             until BannerLink.active == true
             tap controls/bounce
             until Turret.active == true
             until loadingPanel.active == false)");
}

/// Its longest frame is the one in which the objects are placed, created and stored.
FrameCosts MakeNewLevel(Rig& rig) {
  LevelManager::SetCompletedLevel(kLevel - 1);
  Preferences::DeleteKey(LevelGenerator::GetLevelSaveKey(kLevel));
  Scenes::Load("Bounce");
  rig.Step();
  return rig.Measure([&] { rig.WaitUntil([] { return LevelGenerator::IsLevelSaved(kLevel); }); });
}

/// Fires one shot and aims the next while it flies.
FrameCosts ShootAndAim(Rig& rig) {
  rig.Run("until Turret.active == true\n wait 0.4\n tap card/play\n wait 0.4");
  return rig.Measure(R"(tap 640,360
                        press 640,300
                        move 0 150 2
                        expect BannerLink.active == true
                        release)");
}

FIGURES(Level100) {
  Rig rig(Frames::Composed);
  EnterTheMiniGame(rig);
  Samples generation, drawCalls;
  for (int i = 0; i < 50; ++i) {
    generation.Add(MakeNewLevel(rig).mainThread.Most());
    drawCalls.Add(ShootAndAim(rig).drawCalls.Most());
  }
  return {{"generation_median_ms", generation.Median()},
          {"generation_longest_ms", generation.Most()},
          {"draw_calls", drawCalls.Most()}};
}

FIGURES(Level100Rasterised) {
  Rig rig(Frames::Rasterised);
  EnterTheMiniGame(rig);
  return ShootAndAim(rig).Felt();
}

}  // namespace
