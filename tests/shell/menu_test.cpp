/*
 * Plays through the gun selection menu and checks that its carousel, filters and weapons end in a
 * consistent state after interrupted moves, scene changes and odd stored settings. Tests start the
 * game, reach the menu through a shared step file, and act by script or by calling the controllers
 * directly. Most of them finish with the same check: nothing is moving, the chosen tile is
 * centred, and there are as many loaded weapons as tiles.
 */
#include "app/boot.h"
#include "engine/preferences/preferences.h"
#include "engine/screen.h"
#include "shell/menu/gun_selection_panel.h"
#include "shell/scenes/game_manager.h"
#include "support/game_test.h"
#include "support/screen_layout.h"
#include "weapons/catalogue/weapons_manager.h"

namespace {

class MenuTest : public GameTest {
 protected:
  void ToMenu() {
    player.Launch();
    Run("include to_menu.steps");
  }

  template <class T>
  static T& The() {
    // Inactive objects are included because the menu may be hidden when a test asks. If there is
    // none, at() throws rather than returning a bad reference.
    return *Scenes::FindAll<T>(Inactive::Include).at(0);
  }
  static WeaponTileUI& Focus() { return *The<GunSelectionPanel>().CurrentTile(); }
  static void Show(const char* scene) { AddictiveSceneManager::Instance()->Show(scene); }

  static void ExpectAtRestWithEveryWeapon(size_t tiles) {
    EXPECT_FALSE(The<SelectionController>().IsAnimating());
    // Half a pixel of tolerance allows for rounding in the layout and still rules out a tile left
    // partway.
    EXPECT_NEAR(Focus().Position().x, Screen::Size().x / 2, 0.5f);
    EXPECT_EQ(Scenes::FindAll<WeaponTileUI>().size(), tiles);
    EXPECT_EQ(Scenes::FindAll<Weapon>().size(), tiles);
    for (const Weapon* weapon : Scenes::FindAll<Weapon>()) EXPECT_TRUE(weapon->Initialized());
  }
};

TEST_F(MenuTest, HidingItDuringAMoveAndALoadLosesNeither) {
  ToMenu();
  The<SelectionController>().SetSelectionTileIndex(1);
  The<SelectionController>().Next();
  // No frame has passed since Next, so the menu is hidden with the move to tile 2 still to be made
  // and weapons perhaps still loading.
  Show(SceneNames::kBuild);
  Play(1);
  Show(SceneNames::kMainMenu);
  Play(1);
  EXPECT_EQ(The<SelectionController>().Index(), 2);
  ExpectAtRestWithEveryWeapon(3);
}

TEST_F(MenuTest, AFilterChangeEndsTheMove) {
  ToMenu();
  // There is no wait between the two taps, so the filter changes during the move, and the new list
  // must begin at 0.
  Run("tap nextGun\n tap Tab_Rifle\n wait 1\n expect carousel:*.Index == 0");
  // The carousel keeps up to three tiles, fewer when the filter leaves fewer weapons.
  ExpectAtRestWithEveryWeapon(std::min(3, The<SelectionController>().Size()));
}

TEST_F(MenuTest, ANeighboursWeaponIsCentredInTheWorkshopAndComesBackToItsTile) {
  ToMenu();
  // After one step the selection is 1, and the second tap hits the neighbour on its right, which
  // is why weapon 2 is the one expected. The carousel itself stays at 1, as the check after the
  // return shows.
  Run("tap nextGun\n wait 1\n tap 1270,360");
  Run("tap previousGun\n tap Tab_SMG\n until menu.active == false");  // Too late to count.
  const Ref<Weapon> weapon = GameManager::GetBuildLoadGunDetails().TransferWeapon;
  EXPECT_EQ(weapon->Id(), WeaponsManager::Instance()->Weapons().at(2).Id());
  // It is the centre of the weapon's frame, not its origin, that has to lie at x = 0.
  EXPECT_EQ(weapon->GetTransform().Position().x + weapon->FrameCenter().x, 0);
  Run("until workshop:Build.LevelManager.Interactable == true\n tap back\n wait 1");
  EXPECT_TRUE(weapon);
  Run("expect carousel:*.Index == 1");
  ExpectAtRestWithEveryWeapon(3);
}

TEST_F(MenuTest, AStoredFilterThatCannotBeShownReadsAsAll) {
  // The one-rifle catalogue is put in place before the boot, so that the game starts with it.
  AddContent("asset", "GunsScriptable",
             R"({"_gunDetailsList": [{"_id": "RIFLE_1", "_gunType": "Rifle"}]})");
  BootGame();
  Run("include to_menu.steps");
  const int withoutWeapons = 1;
  for (const int stored : {-1, 6, withoutWeapons}) {
    // Stored before LoadGame, so that the reload meets the bad value. Each of the three must fall
    // back to tab 0.
    Preferences::SetInt("LastSavedFilterIndex", stored);
    GameManager::LoadGame(true);
    Run("until loadingPanel.active == false\n expect tabs:*.Selected == 0");
    Run("expect menuPanel:*.WeaponId == RIFLE_1");
  }
  // The handgun filter is empty here, so the two steps are taken with nothing to select and must
  // leave the menu able to recover.
  Run("tap Tab_Handguns\n tap nextGun\n tap previousGun\n tap Tab_All\n wait 1");
  ExpectAtRestWithEveryWeapon(1);
}

TEST_F(MenuTest, NothingOverlapsOrIsCutOffOnAnyScreen) {
  ToMenu();
  for (const Vec2Int& size : ScreenLayout::kSizes) {
    SCOPED_TRACE(size.x);
    Screen::Resize(size.x, size.y);
    Play(1);
    // Rebuilt for every size, since the rectangles taken from the controls hold for the current
    // screen.
    ScreenLayout layout;
    for (const char* name : {"menuButtons", "coins", "lockLine", "namePlate", "previousGun",
                             "nextGun", "tabs", "category"}) {
      layout.Take(*The<GunSelectionPanel>().GetGameObject().Find(name));
    }
    for (int index = 0; index < The<SelectionController>().Size(); ++index) {
      The<SelectionController>().SetSelectionTileIndex(index);
      Play(0.5f);
      Weapon& weapon = *Focus().GetWeapon();
      const Rect tile = Focus().GetRect().ScreenRect();
      for (const Rect& piece : ScreenLayout::PiecesOf(weapon.GetGameObject())) {
        // Both corners inside the tile mean that the whole piece is inside. The check after it
        // compares the same piece with the controls taken above.
        EXPECT_TRUE(tile.Contains(piece.min) && tile.Contains(piece.max)) << weapon.Id();
        layout.ExpectFree(weapon.Id(), piece);
      }
    }
  }
}

}  // namespace
