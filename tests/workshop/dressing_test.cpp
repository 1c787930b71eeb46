/*
 * Dresses weapons with skins and attachments and checks the picture, the saved text and the build
 * mode around them. `Show` puts up a weapon, the static helpers reach its builders, and scripts
 * tap the same buttons that a player would. Saved values go into `PrefManager` before `Show`,
 * because they are restored as the weapon appears. Some tests read the saves back, so text and the
 * order of its entries matter as well as the visible result.
 */
#include <algorithm>

#include "ads/ads_manager.h"
#include "engine/game_time.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/saves/pref_manager.h"
#include "support/developer_scene_test.h"
#include "weapons/catalogue/guns_scriptable.h"
#include "workshop/flow/level_manager.h"
#include "workshop/flow/ui_manager.h"
#include "workshop/panels/builders_panel.h"

namespace {

class DressingTest : public DeveloperSceneTest {
 protected:
  // Looked up from the weapon on show at each call, so the helpers stay right after another
  // `Show`.
  static Build::AttachmentBuilder& Attachments() {
    return *Shown().GetComponent<Build::AttachmentBuilder>();
  }
  static Build::SkinBuilder& Skin() {
    return *Shown().GetGameObject().GetComponentInChildren<Build::SkinBuilder>();
  }
  // Takes the short name: with `RIFLE_1` on show, `scope` becomes `RIFLE_1_Attachment_scope`.
  static void Switch(const std::string& name, bool on) {
    Attachments().UpdateAttachmentState(Shown().Id() + "_Attachment_" + name, on);
  }
  /// The largest change of any channel of any pixel.
  static int Difference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    // Both pictures must be the same size, since the length of `a` bounds the reads from `b`.
    for (size_t i = 0; i < a.pixels.size(); ++i) {
      most = std::max(most, std::abs(a.pixels[i] - b.pixels[i]));
    }
    return most;
  }
};

TEST_F(DressingTest, EveryWeaponTakesSkinsAndIsPlainAgainWithoutOne) {
  const auto catalogue = GunsScriptable::Default();
  for (const WeaponInfos& entry : *catalogue) {
    SCOPED_TRACE(entry.Id());
    Show(entry.Id());
    // Time stands still so that the pictures differ by the skin and not by movement. It is set
    // going again at the end of the pass, before the next weapon is shown.
    Time::SetScale(0);
    Step();
    const Bitmap plain = player.Screenshot();
    Skin().ApplyRandomSkin();
    EXPECT_GT(Difference(player.Screenshot(), plain), 50);
    Skin().ApplyDefaultSkin();
    // Allows a rounding difference of one step in a channel, far below the change of more than 50
    // that a skin must make.
    EXPECT_LE(Difference(player.Screenshot(), plain), 1);
    Time::SetScale(1);
  }
}

TEST_F(DressingTest, EveryGunHasAttachmentsWhoseExclusionsGoBothWays) {
  const auto catalogue = GunsScriptable::Default();
  for (const WeaponInfos& entry : *catalogue) {
    if (entry.Type() != WeaponType::Gun) continue;
    SCOPED_TRACE(entry.Id());
    Show(entry.Id());
    const auto all = Attachments().Attachments();
    EXPECT_THAT(all.size(), testing::AllOf(testing::Ge(3u), testing::Le(8u)));

    // Tells whether putting on `second` takes off `first`. `second` is switched off before it goes
    // on, so that the last call is a real change even if it was already active. An attachment
    // paired with itself ends up active and so never counts as an exclusion.
    const auto excludes = [](Build::Attachment* second, Build::Attachment* first) {
      first->SetActive(true);
      second->SetActive(false);
      second->SetActive(true);
      return !first->Active();
    };
    int exclusions = 0;
    for (Build::Attachment* one : all) {
      EXPECT_TRUE(one->Icon()) << one->Id();
      for (Build::Attachment* other : all) {
        // The loops visit both orders of a pair, so a mutual exclusion adds 2 to the count.
        EXPECT_EQ(excludes(one, other), excludes(other, one)) << one->Id() << " " << other->Id();
        exclusions += excludes(one, other);
      }
    }
    EXPECT_GT(exclusions, 0);
  }
}

TEST_F(DressingTest, ABrakeMovesTheFlashAndASilencerHidesIt) {
  GameObject& gun = Show("RIFLE_1").GetGameObject();
  const Transform& flash = gun.Find("muzzle-flash")->GetTransform();
  // Adds up the particles over 60 frames, so a result of 0 means that no frame showed a flash.
  const auto fire = [&] {
    player.Shake();
    int particles = 0;
    for (int frame = 0; frame < 60; ++frame) {
      player.Wait(kFrame);
      particles += flash.GetComponent<ParticleSystem>()->ParticleCount();
    }
    return particles;
  };
  EXPECT_GT(fire(), 0);
  const float bare = flash.Position().x;
  Switch("muzzle-brake", true);
  // Gives the brake a second to slide into place before the flash is measured.
  Play(1);
  EXPECT_GT(fire(), 0);
  // Compares distances from x = 0, so the check holds whichever way the barrel points.
  EXPECT_GT(std::abs(flash.Position().x), std::abs(bare) + 0.1f);
  Switch("silencer", true);
  EXPECT_EQ(fire(), 0);
  Run("expect sound:RIFLE_1_Silenced == 1");
}

TEST_F(DressingTest, OnlyAChangeSavesAndItSavesTheWholeList) {
  Show("RIFLE_1");
  int saves = 0;
  Attachments().Updated.Add(&Shown(), [&](Build::IPartBuilder&) { ++saves; });
  Run("include dressing/begin.steps\n tap RIFLE_1_Attachment_red-dot\n wait 0.1\n"
      "tap RIFLE_1_Attachment_scope\n wait 1");

  // Putting on the scope also takes off the red dot, and both changes go into one save. Two taps
  // therefore make two saves, and opening build mode makes none. The expected text ends in another
  // `{` because attachments that were not touched are listed too.
  EXPECT_EQ(saves, 2);
  EXPECT_THAT(
      PrefManager::GetString("RIFLE_1_Attachments"),
      testing::StartsWith(R"({"attachmentAndStates":[)"
                          R"({"attachmentId":"RIFLE_1_Attachment_red-dot","active":false},)"
                          R"({"attachmentId":"RIFLE_1_Attachment_scope","active":true},{)"));
}

TEST_F(DressingTest, ARestoreSkipsUnknownAttachmentsAndTheLastEntryWins) {
  // The foregrip is listed twice, first on and then off, and must end up off. The unknown id is
  // passed over during a restore, although asking for it directly throws.
  PrefManager::SetString("RIFLE_1_Attachments", R"({"attachmentAndStates": [
    {"attachmentId": "RIFLE_1_Attachment_gone", "active": true},
    {"attachmentId": "RIFLE_1_Attachment_foregrip", "active": true},
    {"attachmentId": "RIFLE_1_Attachment_scope", "active": true},
    {"attachmentId": "RIFLE_1_Attachment_foregrip", "active": false}]})");
  Show("RIFLE_1");
  Run("expect scope.count == 1\n expect foregrip.count == 0");
  EXPECT_THROW(Switch("gone", true), InvalidOperation);
}

TEST_F(DressingTest, ABrokenSaveIsReadAsNothingAndKept) {
  for (const std::string text : {"{\"attachmentAn", "[1]", "{}", "null",
                                 R"({"attachmentAndStates": 3, "materialName": 3})"}) {
    SCOPED_TRACE(text);
    PrefManager::SetString("RIFLE_1_Attachments", text);
    PrefManager::SetString("RIFLE_1_Skin", text);
    Show("RIFLE_1");
    // One warning for each of the two broken saves. The text must also stay as it was, so showing
    // the weapon may not write an empty list over it.
    EXPECT_EQ(TakeWarnings().size(), 2u);
    EXPECT_EQ(PrefManager::GetString("RIFLE_1_Attachments"), text);
    EXPECT_EQ(PrefManager::GetString("RIFLE_1_Skin"), text);
  }
}

TEST_F(DressingTest, AWeaponHiddenWhileAttachmentsSlideComesBackFinished) {
  GameObject& gun = Show("RIFLE_1").GetGameObject();
  const Transform& scope = gun.Find("scope")->GetTransform();
  // The resting place is noted before anything slides and is what the scope must return to.
  const Vec3 place = scope.LocalPosition();
  Switch("red-dot", true);
  Play(1);
  Switch("scope", true);
  Play(0.1f);
  // After 0.1 seconds the change is half done: the red dot is still there and the scope is off its
  // place.
  Run("expect red-dot.count == 1");
  EXPECT_NE(scope.LocalPosition(), place);

  // Hiding has to complete the change: the red dot is gone, and the scope is in place and fully
  // opaque.
  gun.SetActive(false);
  Step();
  gun.SetActive(true);
  Run("expect red-dot.count == 0");
  EXPECT_NEAR(glm::distance(scope.LocalPosition(), place), 0, 1e-5);
  EXPECT_EQ(scope.GetComponent<SpriteRenderer>()->GetColor().a, 1);
}

TEST_F(DressingTest, AStockIsNotSwappedWhileAFingerHoldsIt) {
  Show("RIFLE_2");
  Run("include dressing/begin.steps\n press stock/slide\n move -60 0 0.1");
  // The toggle is switched while the finger still holds the stock. The swap must be refused and
  // the toggle put back, so that the button agrees with the stock on the gun.
  FindObject("RIFLE_2_Attachment_stock-heavy")->GetComponent<Toggle>()->SetIsOn(true);
  Run("release\n wait 0.1\n expect stocks/stock.active == true\n"
      "expect RIFLE_2_Attachment_stock-heavy:Toggle.isOn == false");
}

TEST_F(DressingTest, TheSkinButtonIsLockedOnlyUntilTheWorkshopHides) {
  player.Launch();
  Run("include workshop/open.steps RIFLE_1");
  Build::UIManager::Instance()->EnableSkinBuild(false);
  // Nothing here unlocks the button by hand, so leaving the workshop has to do it.
  Run("expect random-skin:Button.interactable == false\n include workshop/leave.steps\n"
      "expect random-skin:Button.interactable == true");
}

TEST_F(DressingTest, AnUnreadableReviewTimeDoesNotKeepThePlayerInBuildMode) {
  PrefManager::SetString("LastReviewed", "rubbish");
  Show("RIFLE_1");
  Run("include dressing/begin.steps\n include dressing/finish.steps");
  // The bad value may cost one warning that names it, but `finish.steps` must still run to its
  // end.
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("LastReviewed")));
}

TEST_F(DressingTest, OpeningBuildModeWithFewPassesLeftTopsThemUp) {
  Show("RIFLE_1");
  Zentar::Ads::AdsManager& ads = *Zentar::Ads::AdsManager::Instance();
  // Fewer than 5 passes are raised to 7, and 5 or more are left alone: 4 becomes 7 while 5 stays
  // 5. A negative count is raised to 7 as well.
  const struct { int before, after; } visits[] = {{-3, 7}, {0, 7}, {4, 7}, {5, 5}, {12, 12}};
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.before);
    ads.SetPassInterstitial(BuildersPanel::kAdKey, visit.before);
    Run("include dressing/begin.steps\n until builders:*.CurrentShowState == Show");
    EXPECT_EQ(ads.GetPassInterstitial(BuildersPanel::kAdKey), visit.after);
    // Leaves build mode, so that the next visit opens it afresh with its own count.
    Run("include dressing/finish.steps");
  }
}

TEST_F(DressingTest, WithoutAnAdNoSkinsAreAdded) {
  // Starts with no uses left, so the tap needs an ad. Without one, neither a skin nor any uses may
  // be saved.
  PrefManager::SetInt("RIFLE_1_Skin_uses", 0);
  Show("RIFLE_1");
  Run("include dressing/begin.steps\n tap random-skin\n wait 0.5\n"
      "expect header/title.text == \"NO ADS\"\n expect pref:RIFLE_1_Skin == none\n"
      "expect pref:RIFLE_1_Skin_uses == 0");
}

}  // namespace
