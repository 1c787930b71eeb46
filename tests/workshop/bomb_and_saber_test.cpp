/*
 * Opens sabers and bombs in the running game and checks that their look and state survive a new
 * skin, a restart, a missing ad and being hidden. Glow is compared through material colours, and a
 * bomb through the matrices and colours of its sprites.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "support/developer_scene_test.h"
#include "weapons/bomb/bomb.h"
#include "weapons/saber/saber.h"
#include "workshop/skins/skin_builder.h"

namespace {

using BombAndSaberTest = GameTest;

Color GlowOf(const std::string& path) {
  return FindObject(path)->GetComponent<Renderer>()->GetMaterial()->GetColor("_GlowColorSaber");
}

TEST_F(BombAndSaberTest, TheBladeGlowsInItsSkinsColourAtOnceAndAfterARestart) {
  player.Launch();
  Run("include workshop/open.steps SABER_1");
  const Color plain = GlowOf("wrist/motes");
  const auto lava = Database::MaterialInfo::Create(*Resources::Get<Material>("LavaSkin"));
  FindObject("Gun_SABER_1/skin")->GetComponent<Build::SkinBuilder>()->UpdateMaterial(lava);
  const Color red = GlowOf("wrist/blade");
  // Stops the test here if the skin left the colour alone, since the comparisons below would then
  // prove nothing.
  ASSERT_NE(red, plain);
  EXPECT_EQ(GlowOf("wrist/motes"), red);

  // The colour has to come back after the restart without the skin being applied again.
  Run("restart\n include continue.steps\n until Gun_SABER_1.active == true\n wait 0.1");
  EXPECT_EQ(GlowOf("blade/glow"), red);
}

TEST_F(DeveloperSceneTest, WithoutAnAdASpentSaberStaysSpent) {
  // The charge is set through a static call before the saber is shown, so it is already low when
  // the panel appears.
  Saber::SetCharge(0.1f);
  Show("SABER_1");
  Run("until saber-panel/recharge.active == true\n wait 0.5\n tap saber-panel/recharge\n wait 0.5\n"
      "expect header/title.text == \"No Ads\"");
  EXPECT_TRUE(Saber::IsSpent());
}

TEST_F(BombAndSaberTest, ABombHiddenAtAnyMomentOfItsCycleComesBackAsItWas) {
  player.Launch();
  Run("include workshop/open.steps BOMB_1");
  GameObject& bomb = *FindObject("Gun_BOMB_1");
  // Takes world matrices and colours in hierarchy order. The comparison is exact, so a piece that
  // is slightly off, tinted or absent fails it.
  const auto pose = [] {
    std::vector<std::pair<Mat4, Color>> pieces;
    for (auto* piece :
         FindObject("Gun_BOMB_1/content")->GetComponentsInChildren<SpriteRenderer>()) {
      pieces.emplace_back(piece->GetTransform().LocalToWorld(), piece->GetColor());
    }
    return pieces;
  };
  const auto whole = pose();

  // The waits stop the cycle at five moments from 0.2 to 6 seconds. After one step hidden and one
  // shown the bomb must be whole and ready, which the next pass relies on when it taps again.
  for (const char* seconds : {"0.2", "1.6", "2.5", "4.1", "6"}) {
    SCOPED_TRACE(seconds);
    Run(std::string("tap grenade\n expect Gun_BOMB_1:Bomb.IsInTransition == true\n wait ") +
        seconds);
    bomb.SetActive(false);
    Step();
    bomb.SetActive(true);
    Step();
    EXPECT_TRUE(bomb.GetComponent<Bomb>()->CanTrigger());
    EXPECT_TRUE(pose() == whole);
  }
}

}  // namespace
