/*
 * Checks that a weapon stays wholly visible and clear of the controls, and that its touch areas
 * suit a finger, on each of the given screen sizes. The weapon's sprites are gathered once in the
 * workshop, while its attachments are switched on one after another. The same pointers are then
 * measured again in build mode and in the menu, so the weapon object must live through all three
 * views.
 */
#include <set>

#include <fmt/core.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "hosts/headless/monkey/places.h"
#include "support/game_test.h"
#include "support/screen_layout.h"
#include "weapons/catalogue/guns_scriptable.h"
#include "workshop/attachments/attachment_builder.h"
#include "workshop/flow/level_manager.h"

namespace {

using Pieces = std::set<const SpriteRenderer*>;
using Paths = std::vector<std::string>;

// The least width and height of a touch area, in the units that ScreenLayout::OnScreen returns.
// Exactly 44 still passes.
constexpr float kFingertip = 44;
// These are checked in the workshop and again in build mode. Each path in these lists must name an
// object that exists, because the lookup is dereferenced even for a control that is hidden.
const Paths kAlwaysInWorkshop = {"controls/back", "controls/bounce",   "bounce/caption",
                                 "controls/zoom", "controls/settings", "gun-panel/fire"};
const Paths kInWorkshop = {"controls/build", "build/caption", "gun-panel/actions",
                           "gun-panel/counter"};
const Paths kInBuildMode = {"builders/tray", "builders/skins"};
const Paths kInMenu = {"lockLine",    "leftWing", "rightWing", "menuButtons",
                       "previousGun", "nextGun",  "namePlate"};

/// Tries on every attachment, and returns all that was ever drawn but for beams of light.
Pieces TryEverythingOn(Weapon& weapon, Player& player) {
  Pieces pieces;
  const auto collect = [&] {
    player.Wait(1);
    for (const auto* piece : weapon.GetGameObject().GetComponentsInChildren<SpriteRenderer>()) {
      if (piece->GetSprite() && piece->GetGameObject().Name() != "beam") pieces.insert(piece);
    }
  };
  collect();
  if (auto* builder = weapon.GetComponent<Build::AttachmentBuilder>()) {
    for (Build::Attachment* attachment : builder->Attachments()) {
      // The attachment is not switched off again here. Since the pieces are noted after each step,
      // one that a later attachment hides is still in the set and gets measured.
      attachment->SetActive(true);
      collect();
    }
  }
  return pieces;
}

void ExpectInFullView(const Pieces& pieces, const Paths& controls) {
  ScreenLayout layout;
  for (const std::string& path : controls) {
    // A hidden control takes up no room, so the weapon may lie where it would be.
    if (FindObject(path)->ActiveInHierarchy()) layout.Reserve(*FindObject(path));
  }
  for (const SpriteRenderer* piece : pieces) {
    layout.ExpectFree(piece->GetGameObject().Path(),
                      ScreenLayout::OnScreen(piece->GetTransform(), piece->GetSprite()->Bounds()));
  }
}

void ExpectFingertipsToFit(Weapon& weapon) {
  // Areas on inactive parts count too, as such a part may be shown later.
  for (auto* area :
       weapon.GetGameObject().GetComponentsInChildren<BoxCollider2D>(Inactive::Include)) {
    // The box is centred on the origin because only its size matters here. An area that measures
    // 60 by 40 on the screen fails, as its smaller side is under 44.
    const Rect box = Rect::Around(Vec2(0), area->Size());
    const Vec2 size = ScreenLayout::OnScreen(area->GetTransform(), box).Size();
    EXPECT_GE(std::min(size.x, size.y), kFingertip) << area->GetGameObject().Name();
  }
}

class WeaponFramingTest : public GameTest, public testing::WithParamInterface<Vec2Int> {};

TEST_P(WeaponFramingTest, NoWeaponIsCutOffOrCoveredHoweverItIsDressed) {
  player.screenSize = GetParam();
  player.Launch();
  Run("include to_menu.steps");
  for (const std::string& id : Places::Weapons()) {
    SCOPED_TRACE(id);
    // Each in a run of its own, which ends before a full-screen ad is due.
    Run("set pref:LastOrCurrentSelectGunId1.0 " + id + "\n restart\n include continue.steps");
    Run("include workshop/enter.steps " + id);
    Weapon& weapon = *Build::LevelManager::Instance()->GetWeapon();
    const Pieces pieces = TryEverythingOn(weapon, player);
    ExpectFingertipsToFit(weapon);
    ExpectInFullView(pieces, kAlwaysInWorkshop);
    ExpectInFullView(pieces, kInWorkshop);

    Run("include dressing/begin.steps\n wait 0.7");
    ExpectInFullView(pieces, kAlwaysInWorkshop);
    ExpectInFullView(pieces, kInBuildMode);
    Run("include dressing/finish.steps\n include workshop/leave.steps\n wait 0.7");
    ExpectInFullView(pieces, kInMenu);
  }
}

// A size of 720 by 1280 gives the name 720x1280. GoogleTest wants such names to be unique, so no
// size may be listed twice.
INSTANTIATE_TEST_SUITE_P(Screens, WeaponFramingTest, testing::ValuesIn(ScreenLayout::kSizes),
                         [](const auto& screen) {
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace
