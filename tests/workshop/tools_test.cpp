/*
 * Tests the developer scenes: captures and icons with a transparent background, stepping through
 * the catalogue, and the animator that makes a weapon ready. The scenes are driven by keys, taps
 * and step scripts, and the pictures are read back from disk. The fixture makes a scratch folder
 * the current one, so that relative paths such as Screenshots lead there.
 */
#include <filesystem>

#include "engine/files.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "hosts/headless/scratch_folder.h"
#include "support/developer_scene_test.h"
#include "weapons/catalogue/guns_scriptable.h"
#include "weapons/parts/safety_switch.h"
#include "workshop/flow/level_manager.h"
#include "workshop/ready/gun_ready_animator.h"
#include "workshop/tools/icon_creator.h"

namespace {

namespace fs = std::filesystem;

/// Works in an empty folder, where the captures go.
class ToolsTest : public DeveloperSceneTest {
 protected:
  ToolsTest() { fs::current_path(_folder.Path()); }
  // Runs before the members are destroyed, so the process has left the scratch folder by the time
  // _folder goes.
  ~ToolsTest() override { fs::current_path(_before); }

 private:
  // Initialised before the constructor's body changes the folder, so it holds the former one.
  fs::path _before = fs::current_path();
  ScratchFolder _folder;
};

TEST_F(ToolsTest, BothCapturesShowTheWeaponOnATransparentBackground) {
  Show("RIFLE_1");
  // One capture is taken in each mode, which makes two files.
  Run("key S\n set camera:TransparentScreenShot.UseSimple true\n key S");

  std::vector<Color> centres;
  // The order of the files is unspecified, so nothing below may depend on which capture comes
  // first.
  for (const auto& file : fs::directory_iterator("Screenshots")) {
    EXPECT_THAT(file.path().filename().string(),
                testing::MatchesRegex(R"(capture_ RIFLE_1_ \+ 20..-..-.._..-..-..-...\.png)"));
    const Bitmap picture = Bitmap::FromPng(ReadFile(file.path()));
    EXPECT_EQ(picture.At(0, 0).a, 0);
    // This point has to fall on the weapon, as the pixel is expected to be opaque.
    centres.push_back(picture.At(picture.width / 2, picture.height * 2 / 5));
    EXPECT_EQ(centres.back().a, 1);
  }
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_NEAR(centres[0].b, centres[1].b, 0.01);
}

TEST_F(ToolsTest, AnIconIsASquareAsHighAsTheScreen) {
  player.Launch("IconStudio");
  Run("key S");
  const fs::path file = IconCreator::GetScreenShotPath("Swatch");
  const Bitmap icon = Bitmap::FromPng(ReadFile(file));
  // Deletes the folder two levels above the icon with all that is in it. The picture has been read
  // into memory by then.
  fs::remove_all(file.parent_path().parent_path());

  EXPECT_EQ(Vec2Int(icon.width, icon.height), Vec2Int(Screen::Height()));
  EXPECT_EQ(icon.At(0, 0).a, 0);
  EXPECT_EQ(icon.At(icon.width / 2, icon.height / 2).a, 1);
}

TEST_F(ToolsTest, TheArrowsStepThroughTheCatalogue) {
  const std::vector<WeaponInfos> entries = GunsScriptable::Default()->Entries();
  // Ends in a line break, so that further steps can be appended.
  const auto shows = [&](size_t index) {
    return "until workshop:*.WeaponId == " + entries[index].Id() + "\n wait 3\n";
  };
  Run(shows(0) + "expect catalogue/previous:Button.interactable == false\n tap catalogue/next");
  Run(shows(1) + "tap catalogue/previous");
  Run(shows(0));
}

TEST_F(ToolsTest, AReadyAnimatorChangesTheMagazineLoadsAndGoes) {
  Weapon& gun = Show("RIFLE_1");
  const auto animator = Build::WeaponReadyAnimator::Create(gun);
  animator->StartRoutine(animator->Animate());
  Play(8);

  // The reference turns false once the animator has removed itself.
  EXPECT_FALSE(animator);
  EXPECT_FALSE(gun.Interaction());
  Run("expect sound:RIFLE_1_MagazineIn == 1\n expect sound:RIFLE_1_BoltBack == 2");

  // The object is still a gun, yet it gets no animator, so the type decides.
  gun.SetType(WeaponType::Bomb);
  EXPECT_FALSE(Build::WeaponReadyAnimator::Create(gun));
}

// Also for the revolver, the launcher and a gun on safe, which are never ready to load.
TEST_F(ToolsTest, EveryGunsReadyAnimatorEnds) {
  const auto animates = [this](Weapon& weapon) {
    const auto animator = Build::WeaponReadyAnimator::Create(weapon);
    animator->StartRoutine(animator->Animate());
    // An animator that does not go within ten seconds fails, and so does one that leaves
    // interaction switched on.
    return player.WaitUntil([&] { return !animator; }, 10) && !weapon.Interaction();
  };
  for (const WeaponInfos& entry : GunsScriptable::Default()->Entries()) {
    SCOPED_TRACE(entry.Id());
    Weapon& weapon = Show(entry.Id());
    auto* gun = dynamic_cast<Gun*>(&weapon);
    if (!gun) {
      EXPECT_FALSE(Build::WeaponReadyAnimator::Create(weapon));
      EXPECT_FALSE(weapon.GetComponent<Build::WeaponReadyAnimator>());
      continue;
    }
    EXPECT_TRUE(animates(weapon));
    if (!gun->HasSafetySwitch()) continue;
    gun->GetSafetySwitch()->SetMode(SafetySwitch::SafetyMode::Lock);
    // The switch may take a while to move, so the second animation waits until the gun really is
    // on safe.
    ASSERT_TRUE(player.WaitUntil([gun] { return gun->IsOnSafe(); }, 2));
    EXPECT_TRUE(animates(weapon));
  }
}

}  // namespace
