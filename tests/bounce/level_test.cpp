/*
 * Plays single levels, mostly on layouts written for the purpose, and checks aiming, rewards,
 * enemies, the end of a level, weapons and the screen. A test loads a layout, sets the bullets if
 * their number matters, aims or shoots at an angle, and then reads the turret, the aim line or the
 * level's state. Shots take time to fly, so what is checked right after a shot differs from what
 * is checked once the bullets are gone.
 */
#include <climits>
#include <set>

#include "bounce/rewards/reward_appliers.h"
#include "engine/render/rendering.h"
#include "engine/screen.h"
#include "engine/ui/rect_transform.h"
#include "foundation/coins/resource_manager.h"
#include "shell/scenes/game_manager.h"
#include "support/bounce_test.h"
#include "support/screen_layout.h"
#include "weapons/catalogue/weapons_manager.h"
#include "workshop/attachments/attachment_builder.h"
#include "workshop/skins/skin_builder.h"

namespace Game::Bounce {
namespace {

using State = LevelManager::State;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelTest : public BounceTest {
 protected:
  static LineRenderer& AimLine() { return *Turret().Assist()->GetComponent<LineRenderer>(); }

  // Puts a random skin on each part and switches on each attachment, so the weapon carries as much
  // as it can.
  static void DressTheWeapon() {
    for (auto* skin : Scenes::FindAll<Build::SkinBuilder>()) skin->ApplyRandomSkin();
    for (auto* builder : Scenes::FindAll<Build::AttachmentBuilder>()) {
      for (auto* item : builder->Attachments()) builder->UpdateAttachmentState(item->Id(), true);
    }
  }

  static std::vector<std::string> Dressing() {
    std::vector<std::string> saves;
    for (auto* builder : Scenes::FindAll<Build::PartBuilder>()) saves.push_back(builder->ToSave());
    return saves;
  }

  /// Keeps a level from being completed by the shots of a test.
  const std::string outOfTheWay = Stored("Target", 3, 1.5);
  const std::string sevenCoins = Stored("Target", 0, 0, 2, R"({\"value\":7})");
  const std::string assist =
      Stored("Target", 1, 0, 3, R"({\"lengthExtension\":4,\"bounceExtension\":1})");
};

TEST_F(LevelTest, ADragTurnsTheGunByTheSensitivityAndWithinItsRange) {
  PlayLayout({outOfTheWay});
  const int bullets = Turret().Bullets();
  Drag("sensitivity/slider", {400, 0}, 0.1);
  Run("expect pref:SensSliderSave == 2");
  EXPECT_EQ(Turret().Bullets(), bullets) << "a touch on a control fired";

  // 120 degrees lies beyond the range, and the turret stops at 80.
  for (const auto& [wanted, reached] : {std::pair{-30.f, -30.f}, {120.f, 80.f}}) {
    AimAt(wanted);
    EXPECT_NEAR(Turret().Angle(), reached, 0.1);
    // Going to the background must cancel the touch. Neither that nor the release further down may
    // fire, which the count after the loop confirms.
    player.SetInBackground(true);
    player.SetInBackground(false);
    player.Step();
    EXPECT_FALSE(Turret().Dragging());
    // The test's finger may still be down although the turret has let go of it. It has to be
    // lifted before the next aim.
    if (player.IsPressing()) player.Release();
  }
  EXPECT_EQ(Turret().Bullets(), bullets) << "a cancelled touch fired";
}

TEST_F(LevelTest, RewardsPayOnceEvenToTwoBulletsInOneStep) {
  PlayLayout({sevenCoins, Stored("Target", 1, 0, 1, R"({\"bulletCount\":3})"),
              Stored("Target", 2, 0, 4, R"({\"bounce\":4})"), outOfTheWay});
  const int wallet = ResourceManager::Coins();
  Turret().SetBullets(5);
  // Both shots are fired before any time passes, so the two bullets fly together and reach each
  // target in the same step.
  Turret().Shoot();
  Turret().Shoot();
  player.Wait(0.5);
  EXPECT_EQ(ResourceManager::Coins(), wallet + 7);
  EXPECT_EQ(Turret().CollectedCoins(), 5 + 7);
  // Two bullets spent and one reward of 3: 6 are left. Paid to both bullets, it would be 9.
  EXPECT_EQ(Turret().Bullets(), 5 - 2 + 3);
  const auto bullets = Scenes::FindAll<Bullet>();
  // The extra 4 bounces go to one of the two bullets, whichever it is, so the sum is checked: 14,
  // not 18.
  EXPECT_EQ(bullets.at(0)->BouncesLeft() + bullets.at(1)->BouncesLeft(), 5 + 5 + 4);
}

TEST_F(LevelTest, EnemiesStopTheLineAndTheBulletAndOnlyOneKindBreaks) {
  PlayLayout({Stored("Enemy", -1), assist});
  // Stands between the enemy at -1 and the target at 1, so the target is shielded throughout.
  Instantiate(Template<>::Named("SpikeEnemy"), {0, 0.3f, 0}, Quat());
  // The line ends 0.23 short of an enemy's centre. The first shot breaks the enemy at -1, so the
  // next line reaches the one at 0. That one survives its hit and stops the third line in the same
  // place.
  for (const float stop : {-1.23f, -0.23f, -0.23f}) {
    AimAt(0);
    EXPECT_EQ(AimLine().StartColor(), (Color{1, 0, 0, 1}));
    EXPECT_NEAR(AimLine().Positions().back().x, stop, 0.01);
    EXPECT_FALSE(Turret().Assist()->Boosted());
    player.Release();
    WaitForBullets();
  }
  EXPECT_EQ(Scenes::FindAll<Target>().size(), 1u);
}

TEST_F(LevelTest, AnAssistBoostsTheLineOnlyWhileItIsPassedAndStands) {
  PlayLayout({assist, outOfTheWay});
  ShootingAssist& line = *Turret().Assist();
  AimAt(0);
  EXPECT_EQ(AimLine().StartColor(), (Color{0, 1, 0, 1}));
  // Each pass adds the reward's length of 4 to the base of 10, so two passes make 18.
  EXPECT_EQ(line.CurrentMaxLength(), 10 + 2 * 4) << "passed on the way out and on the way back";
  // Turning away from the target must take the boost back, and turning back must restore it for
  // the shot.
  player.Move({0, 400}, 0.2);
  EXPECT_FALSE(line.Boosted());
  player.Move({0, -400}, 0.2);
  player.Release();

  // That shot breaks the target while the next one is aimed through it.
  player.Press({640, 300});
  EXPECT_TRUE(line.Boosted());
  player.Wait(0.6);
  EXPECT_FALSE(line.Boosted());
  EXPECT_EQ(AimLine().StartColor(), Color());
}

TEST_F(LevelTest, ABulletRewardSavesTheLastShot) {
  PlayLayout({Stored("Target", 1, 0, 1, R"({\"bulletCount\":2})"), outOfTheWay});
  // With one bullet, the shot leaves none until the target pays its 2. The level must not be
  // judged lost in between.
  Turret().SetBullets(1);
  ShootAt(0);
  WaitForBullets();
  EXPECT_EQ(Level().CurrentState(), State::Playing);
}

TEST_F(LevelTest, ALateBreakCompletesAFailedLevel) {
  // Before the failed panel has opened, and after.
  for (const double delay : {0.7, 1.5}) {
    PlayLayout({Stored("Target", 3, 1.5)});
    Turret().SetBullets(1);
    // The target at (3, 1.5) is off the line of this shot, so the only bullet is wasted and the
    // level fails.
    ShootAt(0);
    ASSERT_TRUE(player.WaitUntil([] { return Level().CurrentState() == State::Failed; }));
    player.Wait(delay);
    // Broken directly, so that the moment of the break is exact. Completion must win over the
    // failure, whether or not the failed panel is already open.
    Scenes::FindAll<Target>().at(0)->Break();
    Run(R"(wait 1.5
           expect completePanel.active == true
           expect failedPanel.active == false
           expect pref:Spin_CompletedLevel == 1)");
  }
}

TEST_F(LevelTest, CompletingALevelDropsTheAimUnderWay) {
  PlayLayout({sevenCoins});
  ShootAt(0);
  // A new aim starts while the bullet that will finish the level is in the air. The finger is not
  // lifted again, so the completion itself must end the aim.
  player.Press({640, 300});
  Run("until completePanel.active == true\n expect Turret/aim.active == false");
}

TEST_F(LevelTest, WithoutItsWeaponALevelCannotStartButCanBeLeft) {
  player.Launch("Bounce");
  GameManager::SetBounceLoadDetails({"LOST_1"});
  player.Wait(1);
  Tap("card/play");
  player.Wait(1);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("LOST_1")));
  // The level stays unstarted after the tap on play, but the back button must still lead out of
  // the scene.
  EXPECT_EQ(Level().CurrentState(), State::None);
  Tap("startPanel/back");
  EXPECT_TRUE(player.WaitUntil([] { return !LevelManager::Instance(); }));
}

TEST_F(LevelTest, EveryWeaponServesAsTheTurretInItsSavedDressing) {
  player.Launch("Bounce");
  for (const WeaponInfos& weapon : WeaponsManager::Instance()->Weapons()) {
    SCOPED_TRACE(weapon.Id());
    // Set before the load, which takes the weapon from here.
    GameManager::SetBounceLoadDetails({weapon.Id()});
    LoadLevel(100);
    DressTheWeapon();
    const std::vector<std::string> dressing = Dressing();

    // Loads the level afresh, so equal saves mean that the dressing came back from the store
    // rather than from the objects dressed above.
    LoadLevel(100);
    EXPECT_EQ(Dressing(), dressing);
    PressPlay();
    AimAt(20);
    // Taken with all attachments on and the aim line showing, so the limit holds for a fully
    // dressed weapon.
    EXPECT_LE(Rendering::ComposeScreen().Draws().size(), 40u);
    player.Release();

    // The only target lies straight ahead, so a single shot at angle 0 has to finish the level,
    // whichever weapon fires it.
    PlayLayout({sevenCoins});
    EXPECT_EQ(Scenes::FindAll<Weapon>().at(0)->Id(), weapon.Id());
    ShootAt(0);
    WaitForBullets();
    EXPECT_EQ(Level().CurrentState(), State::Finished);
  }
}

TEST_F(LevelTest, BulletsAreTwoOrThreeMoreThanThePathsAndADamagedCountIsDrawnAgain) {
  LoadLayout(Layout({outOfTheWay}));
  std::set<int> counts;
  // The layout offers one path, so the counts are 1 + 2 and 1 + 3. Over 28 levels both have to
  // turn up, and nothing else.
  for (int level = 2; level < 30; ++level) counts.insert(Level().GetBulletCountForLevel(level));
  EXPECT_THAT(counts, ElementsAre(3, 4));
  for (const int damaged : {0, -7, INT_MAX}) {
    // Overwrites the stored count with values that no draw gives. The level must then return a
    // count from the usual set instead of the stored one.
    PrefManager::SetInt("BulletCount_1", damaged);
    EXPECT_THAT(counts, testing::Contains(Level().GetBulletCountForLevel(1)));
  }
}

TEST_F(LevelTest, OnEveryScreenTheArenaIsInViewAndClearOfTheBannerAsAreTheControls) {
  player.Launch();
  Run(R"(include workshop/open.steps RIFLE_1
         until BannerLink.active == true
         tap controls/bounce
         until Turret.active == true)");
  const auto area = [](const char* path) {
    return FindObject(path)->GetComponent<RectTransform>()->ScreenRect();
  };
  for (const Vec2Int& size : ScreenLayout::kSizes) {
    Screen::Resize(size.x, size.y);
    // One frame, so that the layout and the camera follow the new size before they are measured.
    player.Step();
    SCOPED_TRACE(size.x);
    const Rect banner = area("BannerLink");
    // Screen y grows upwards, so the strip below the banner runs from 0 to the banner's lower
    // edge, over the full width.
    const Rect below{{0, 0}, {size.x, banner.min.y}};
    for (const Vec3& corner : {Vec3(4.38, 0.44, -2.48), {-4.38, 0, -2.48}, {4.38, 0.44, 2.48}}) {
      EXPECT_TRUE(below.Contains(Vec2(Camera::Main()->WorldToScreenPoint(corner))));
    }
    for (const char* control :
         {"sensitivity", "startPanel/back", "card", "playPanel/back", "playPanel/restart",
          "playPanel/bullets", "failedPanel/window", "completePanel/window"}) {
      const Rect it = area(control);
      // Unlike the arena, a control may also sit to the left or right of the banner, at its
      // height.
      EXPECT_TRUE(it.max.x <= banner.min.x || it.min.x >= banner.max.x || it.max.y <= banner.min.y)
          << control;
    }
  }
}

TEST_F(LevelTest, AppliersTakeOnlyTheirOwnKindOfReward) {
  LoadLayout(Layout({sevenCoins, assist}));
  const auto& appliers =
      *Spawn(R"({"Bounce.RewardApplierManager": {}, "Bounce.CoinRewardApplier": {}})")
           .GetComponent<RewardApplierManager>();
  // In the order of the layout: the coins first, then the assist.
  const auto rewards = Scenes::FindAll<Reward>();
  const int wallet = ResourceManager::Coins();
  appliers.Collect(*rewards.at(0));
  EXPECT_EQ(ResourceManager::Coins(), wallet + 7);
  // Coins are paid by `Collect`. They are not a reward to enter into, and the failed cast reaches
  // the caller, whereas a reward without an applier is just logged.
  EXPECT_THROW(appliers.EnterInteraction(*rewards.at(0)), std::bad_cast);
  appliers.EnterInteraction(*rewards.at(1));
  EXPECT_THAT(TakeErrors(), ElementsAre("Applier Not Available"));
}

}  // namespace
}  // namespace Game::Bounce
