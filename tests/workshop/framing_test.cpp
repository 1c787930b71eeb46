#include <set>

#include <fmt/core.h>

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"
#include "weapons/catalogue/guns_scriptable.h"
#include "workshop/attachments/attachment_builder.h"
#include "workshop/flow/level_manager.h"

namespace {

using Pieces = std::set<const SpriteRenderer*>;
using Paths = std::vector<std::string>;

constexpr float kFingertip = 44;
const Paths kAlwaysInWorkshop = {"BannerLink",     "controls/back", "controls/bounce",
                                 "bounce/caption", "controls/zoom", "controls/settings",
                                 "gun-panel/fire"};
const Paths kInWorkshop = {"controls/build", "build/caption", "gun-panel/actions",
                           "gun-panel/counter"};
const Paths kInBuildMode = {"builders/tray", "builders/skins"};
const Paths kInMenu = {"lockLine",    "leftWing", "rightWing", "menuButtons",
                       "previousGun", "nextGun",  "namePlate"};

Rect OnScreen(const Transform& transform, Rect local) {
  const auto project = [&](Vec2 corner) {
    return Vec2(Camera::Main()->WorldToScreenPoint(transform.TransformPoint(Vec3(corner, 0))));
  };
  const Vec2 a = project(local.min), b = project(local.max);
  return {glm::min(a, b), glm::max(a, b)};
}

bool Overlap(Rect a, Rect b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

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
      attachment->SetActive(true);
      collect();
    }
  }
  return pieces;
}

void ExpectInFullView(const Pieces& pieces, const Paths& controls) {
  const Rect screen{Vec2(0), Screen::Size()};
  for (const SpriteRenderer* piece : pieces) {
    const std::string& name = piece->GetGameObject().Name();
    const Rect box = OnScreen(piece->GetTransform(), piece->GetSprite()->Bounds());
    EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << name << " is cut off";
    for (const std::string& path : controls) {
      GameObject& control = *FindObject(path);
      if (!control.ActiveInHierarchy()) continue;
      EXPECT_FALSE(Overlap(box, control.GetComponent<RectTransform>()->ScreenRect()))
          << name << " is under " << path;
    }
  }
}

void ExpectFingertipsToFit(Weapon& weapon) {
  for (auto* area :
       weapon.GetGameObject().GetComponentsInChildren<BoxCollider2D>(Inactive::Include)) {
    const Vec2 size = OnScreen(area->GetTransform(), Rect::Around(Vec2(0), area->Size())).Size();
    EXPECT_GE(std::min(size.x, size.y), kFingertip) << area->GetGameObject().Name();
  }
}

class WeaponFramingTest : public GameTest, public testing::WithParamInterface<Vec2Int> {};

TEST_P(WeaponFramingTest, NoWeaponIsCutOffOrCoveredHoweverItIsDressed) {
  player.screenSize = GetParam();
  player.Launch();
  Run("include to_menu.steps");
  std::vector<std::string> ids;
  for (const auto& entry : GunsScriptable::Default()->Entries()) ids.push_back(entry.Id());
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    // Each in a run of its own, which ends before a full-screen ad is due.
    Run("set pref:LastOrCurrentSelectGunId1.0 " + id + "\n restart\n include continue.steps");
    Run("include workshop/enter.steps " + id);
    Run("until BannerLink.active == true");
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

INSTANTIATE_TEST_SUITE_P(Screens, WeaponFramingTest,
                         testing::Values(Vec2Int(1920, 1080), Vec2Int(844, 390),
                                         Vec2Int(2400, 1080), Vec2Int(1024, 768)),
                         [](const auto& screen) {
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace
