// The mini-game at its fullest.

#include "bench/figures.h"
#include "bench/rig/rig.h"
#include "bounce/level/level_manager.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"
#include "shell/scenes/game_manager.h"
#include "weapons/catalogue/weapons_manager.h"
#include "workshop/attachments/attachment_builder.h"
#include "workshop/skins/skin_builder.h"

namespace {

using Game::Bounce::LevelGenerator;
using Game::Bounce::LevelManager;

constexpr int kLevel = 100;
constexpr int kLevelsPerWeapon = 5;

/// The banner stays up from the workshop.
void EnterTheMiniGame(Rig& rig) {
  // Marks the level before as completed, so that play goes on at level 100.
  LevelManager::SetCompletedLevel(kLevel - 1);
  rig.Open("RIFLE_1");
  rig.Run(R"(until BannerLink.active == true
             tap controls/bounce
             until Turret.active == true
             until loadingPanel.active == false)");
}

/// Its longest frame is the one in which the objects are placed, created and stored.
FrameCosts MakeNewLevel(Rig& rig) {
  LevelManager::SetCompletedLevel(kLevel - 1);
  // The stored level goes before the scene loads, so that the wait below ends on one saved in this
  // run rather than on an old copy.
  Preferences::DeleteKey(LevelGenerator::GetLevelSaveKey(kLevel));
  Scenes::Load("Bounce");
  // This first step after the load is left out of the figures.
  rig.Step();
  return rig.Measure([&] { rig.WaitUntil([] { return LevelGenerator::IsLevelSaved(kLevel); }); });
}

void DressTheWeapon() {
  for (auto* skin : Scenes::FindAll<Build::SkinBuilder>()) skin->ApplyRandomSkin();
  for (auto* builder : Scenes::FindAll<Build::AttachmentBuilder>()) {
    // Switches on every attachment that each builder lists, to give the frame as much to draw as
    // it can.
    for (auto* item : builder->Attachments()) builder->UpdateAttachmentState(item->Id(), true);
  }
}

/// Fires one shot and aims the next while it flies.
FrameCosts ShootAndAim(Rig& rig) {
  rig.Run("until Turret.active == true");
  DressTheWeapon();
  rig.Run("wait 0.4\n tap card/play\n wait 0.4");
  // The drag begins straight after the shot, inside the same measurement, and the banner is
  // checked before the release.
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
  for (const WeaponInfos& weapon : WeaponsManager::Instance()->Weapons()) {
    // The weapon has to be chosen before MakeNewLevel loads the scene.
    GameManager::SetBounceLoadDetails({weapon.Id()});
    for (int i = 0; i < kLevelsPerWeapon; ++i) {
      // Each level adds its one longest frame, so the median below describes a typical level's
      // worst frame and the longest the worst of them all.
      generation.Add(MakeNewLevel(rig).mainThread.Most());
      drawCalls.Add(ShootAndAim(rig).drawCalls.Most());
    }
  }
  return {{"generation_median_ms", generation.Median()},
          {"generation_longest_ms", generation.Most()},
          {"draw_calls", drawCalls.Most()}};
}

FIGURES(Level100Rasterised) {
  Rig rig(Frames::Rasterised);
  EnterTheMiniGame(rig);
  // Measures a single shot with the weapon that the workshop opened, without going through the
  // others.
  return ShootAndAim(rig).Felt();
}

}  // namespace
