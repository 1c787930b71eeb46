/*
 * Plays the mini-game from the workshop and back as a player would, by touch. It loses level 1,
 * continues, wins it with doubled coins, goes on to level 2, restarts that and returns to fire
 * another weapon. `Enter` handles each loading of a level, and the shots are picked by angle from
 * what the level offers. The steps rely on the state left by those before them.
 */
#include <algorithm>

#include "foundation/coins/resource_manager.h"
#include "support/bounce_test.h"

namespace Game::Bounce {
namespace {

/// The whole visit by real touches. It is no script, because the player has to find the shots.
class BounceJourney : public BounceTest, public testing::WithParamInterface<int> {
 protected:
  /// Taps a button that loads the mini-game, and waits for the new level.
  void Enter(const std::string& button) {
    // This reference turns empty once the old manager is destroyed. Waiting for that and for a new
    // instance keeps the old level from being taken for the new one. Coming from the workshop it
    // is empty from the start.
    const Ref<LevelManager> before = LevelManager::Instance();
    Tap(button);
    ASSERT_TRUE(player.WaitUntil([&] { return !before && LevelManager::Instance(); }));
    Run("until loadingPanel.active == false\n until Turret.active == true");
    PressPlay();
  }

  /// Fires the shot that breaks the fewest targets, or the most.
  void Shoot(bool well) {
    const auto [worst, best] = WorstAndBestAngles();
    ShootAt(well ? best : worst);
    WaitForBullets();
  }

  static std::vector<Vec3> Places() {
    std::vector<Vec3> places;
    for (const SceneObject* object : Scenes::FindAll<SceneObject>()) {
      places.push_back(object->GetTransform().Position());
    }
    return places;
  }
};

TEST_P(BounceJourney, FromTheWorkshopThroughTwoLevelsAndBack) {
  player.frameRate = GetParam();
  player.Launch();
  Run("include to_menu.steps\n include open_weapon.steps RIFLE_1\n wait 1");
  Enter("controls/bounce");
  EXPECT_EQ(Level().LoadedGunId(), "RIFLE_1");

  while (Turret().Bullets() > 0) Shoot(false);
  // Continue is tapped twice on purpose: the count of 5 shows the bullets that one continue gives.
  Run(R"(until failedPanel.active == true
         expect failedPanel.text == "Level 1 Failed!"
         wait 0.4
         tap failedPanel/window/continue
         tap failedPanel/window/continue
         until failedPanel.active == false
         expect playPanel/bullets.text == "Bullets : 5")");

  while (Level().CurrentState() == LevelManager::State::Playing) Shoot(true);
  // Worked out before the tap, which is to pay the collected coins once more: with 100 in the
  // wallet and 12 collected, 112 are expected.
  const int doubled = ResourceManager::Coins() + Turret().CollectedCoins();
  Run(R"(until completePanel.active == true
         expect completePanel.text == "Level 1 Completed!"
         wait 0.4
         tap window/double
         expect window/double.active == false)");
  EXPECT_EQ(ResourceManager::Coins(), doubled);

  Enter("completePanel/window/next");
  EXPECT_EQ(Level().Level(), 2);
  const std::vector<Vec3> layout = Places();
  const int bullets = Turret().Bullets();
  // Changes the level before the restart: a bullet is spent, and targets may break. The comparison
  // after it then shows that both are put back.
  Shoot(false);
  Enter("playPanel/restart");
  EXPECT_EQ(Places(), layout);
  EXPECT_EQ(Turret().Bullets(), bullets);

  Run(R"(tap playPanel/back
         include continue.steps
         include open_weapon.steps TOLV_1
         wait 1
         press gun-panel/fire
         until sound:TOLV_1_Shot > 0
         release)");
}

// Each rate plays the whole journey, because flights and waits fall on different frames.
INSTANTIATE_TEST_SUITE_P(FrameRates, BounceJourney, testing::Values(30, 60, 120));

}  // namespace
}  // namespace Game::Bounce
