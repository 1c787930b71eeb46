/*
 * Plays the workshop through step scripts and simulated touches. Its main measure is the round
 * counter, which has to agree with the gun after shots, loading by hand, reloading and reopening.
 * Two suites run over the catalogue's guns, one for self-loaders with a magazine and one for the
 * others except the launcher, and each skips guns that are not of its kind. The single tests at
 * the end cover set-up and leaving, the buttons, the flying tiles, the ads, the layout and the
 * camera. Open has to come before the helpers that use the gun.
 */
#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "engine/random.h"
#include "engine/routines/waits.h"
#include "engine/screen.h"
#include "interaction/camera/camera_controller.h"
#include "shell/scenes/game_manager.h"
#include "support/catalogue_guns.h"
#include "support/game_test.h"
#include "support/screen_layout.h"
#include "weapons/catalogue/guns_scriptable.h"
#include "weapons/guns/gun_with_magazine.h"
#include "weapons/launcher/rpg_gun.h"
#include "workshop/flow/level_manager.h"
#include "workshop/simulation/gun_simulation_panel.h"

namespace {

class WorkshopTest : public GameTest {
 protected:
  void Open(const std::string& id) {
    player.Launch();
    Run("include workshop/open.steps " + id);
    // Leaves `gun` empty for a weapon that is not a Gun.
    gun = dynamic_cast<Gun*>(Level().GetWeapon());
  }

  // `gun` is not fetched again, so the tests rely on the same object coming back into the
  // workshop.
  void Reopen() { Run("include workshop/leave.steps\n include workshop/enter.steps " + gun->Id()); }

  void ExpectRounds(int rounds) {
    Run(fmt::format("include workshop/rounds.steps {} {}", gun->Id(), rounds));
  }

  void PressFire() { Run("press gun-panel/fire\n wait 0.25\n release\n wait 0.35"); }

  /// Taps the mode button until it reads `mode`. False for a gun that has no such mode.
  bool Select(const std::string& mode) {
    if (!gun->HasSafetySwitch()) return false;
    // The caption is read before each tap, so a mode that is already set needs none. After a
    // failure three taps have been made, and the gun may stand in another mode than before.
    for (int taps = 0; taps < 3; ++taps) {
      if (FindObject("mode/caption")->GetComponent<Text>()->GetText() == mode) return true;
      Run("tap actions/mode\n wait 0.5");
    }
    return false;
  }

  static Build::LevelManager& Level() { return *Build::LevelManager::Instance(); }

  Ref<Gun> gun;
};

/// A gun that loads itself from a box magazine; the others are worked by hand or have no magazine.
bool IsSelfLoaderWithMagazine(const Gun& gun) {
  // A gun without a bolt carrier counts as one that does not load itself, and the check for null
  // must come before the call.
  return dynamic_cast<const GunWithMagazine*>(&gun) && gun.GetBoltCarrier() &&
         gun.GetBoltCarrier()->AutoLoadBullet();
}

/// The launcher arrives empty, and has a journey of its own.
bool ArrivesEmpty(const Gun& gun) { return dynamic_cast<const RPGGun*>(&gun) != nullptr; }

/// One test of each of the catalogue's guns, of which those of the suite's kind are played.
class CatalogueGunTest : public WorkshopTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    // The kind is read from the template, so a gun that is skipped costs no launch of the game.
    if (!OfThisKind(*Template<Gun>::Named(GetParam()))) GTEST_SKIP() << "another kind of gun";
    Open(GetParam());
  }
  virtual bool OfThisKind(const Gun& gun) const = 0;
};

// The id becomes part of the test's name, so ids must be unique and hold only letters, digits and
// underscores.
const auto kGunName = [](const auto& test) { return test.param; };

class MagazineGunTest : public CatalogueGunTest {
 protected:
  void SetUp() override {
    CatalogueGunTest::SetUp();
    // GTEST_SKIP returns only from the SetUp that it stands in. Without this check the code would
    // go on with an empty `gun`.
    if (IsSkipped()) return;
    capacity = gun->GetBulletProviderHolder()->GetBulletProvider()->MaxBullets();
  }
  bool OfThisKind(const Gun& gun) const override { return IsSelfLoaderWithMagazine(gun); }

  int capacity = 0;
};

INSTANTIATE_TEST_SUITE_P(Guns, MagazineGunTest, testing::ValuesIn(CatalogueGunIds()), kGunName);

TEST_P(MagazineGunTest, ArrivesLoadedAndFiresByShakeButtonAndFinger) {
  // With a capacity of 30 the counter goes 30, 29 by shake, 28 by button, 27 by finger and 26 by
  // loading. The last throws out the chambered round without firing it, hence three shots for four
  // rounds.
  ExpectRounds(capacity);
  Run("shake");
  ExpectRounds(capacity - 1);
  // The result is ignored, because a gun without a safety switch has no mode to choose.
  Select("SINGLE");
  Tap("gun-panel/fire");
  ExpectRounds(capacity - 2);
  Run("press Gun_" + gun->Id() + "/recoil/pivot/trigger\n move -90 0 0.15\n wait 0.3\n release");
  ExpectRounds(capacity - 3);
  Run("tap actions/load");
  ExpectRounds(capacity - 4);
  Run("expect sound:" + gun->Id() + "_Shot == 3\n expect gun-panel/reload.active == false");
}

TEST_P(MagazineGunTest, OpensAgainOnSafeWithOneRoundAndEmpty) {
  if (Select("SAFE")) {
    // The gun has to come back still on safe, or the press would sound a shot.
    Reopen();
    PressFire();
    Run("expect sound:" + gun->Id() + "_Shot == 0");
  }

  Select("SINGLE");
  // Counts presses and not rounds, so each press must fire exactly one: from 30 rounds, 29 presses
  // leave one.
  for (int rounds = gun->LiveRounds(); rounds > 1; --rounds) PressFire();
  Reopen();
  ExpectRounds(1);
  Run("expect gun-panel/reload.active == true");

  PressFire();
  // The first press spends the last round, and the second falls on an empty gun.
  PressFire();
  Reopen();
  ExpectRounds(0);

  Run("tap gun-panel/reload\n wait 0.3\n until gun-panel/reload.active == false");
  ExpectRounds(capacity);
  // The chamber is empty after this reload, so loading only moves a round within the gun and the
  // count stays full. It drops with the shot that follows.
  Run("tap actions/load");
  ExpectRounds(capacity);
  PressFire();
  ExpectRounds(capacity - 1);
}

TEST_P(MagazineGunTest, CounterAndFingerSurviveRoughHandling) {
  const auto* counter = FindObject("gun-panel/counter")->GetComponent<Build::MultiBulletsUI>();
  // The fixed seed repeats the same moves as long as the game answers alike, so a failure can be
  // found again by its move number.
  RandomStream random(7);
  for (int move = 0; move < 250; ++move) {
    // Gathered anew for each move, since a move can change what there is to touch.
    const std::vector<GameObject*> targets = Touchables();
    const Vec2 point = *ScreenPoint(*targets[random.Range(0, static_cast<int>(targets.size()))]);
    if (point.y > 0.8f * Screen::Size().y) {
      player.Shake();  // in place of the top row, which leads elsewhere
    } else if (random.Value() < 0.4f) {
      // Of the remaining moves about four in ten are taps. The others are drags, mostly to the
      // left and down, that take less than half a second.
      player.Tap(point);
    } else {
      player.Drag(point, {random.Range(-200, 60), random.Range(-200, 20)}, random.Value() / 2);
    }
    player.Wait(random.Value() / 3);
    // The wait is at most a third of a second, so the counter must also agree while parts are
    // still moving.
    ASSERT_EQ(counter->CurrentBullets(), gun->LiveRounds()) << "move " << move;
  }
  // The workshop must still be able to close and open after all this.
  Reopen();
}

/// For the guns without a box magazine, or worked by hand.
class OtherGunTest : public CatalogueGunTest {
 protected:
  void SetUp() override {
    CatalogueGunTest::SetUp();
    if (IsSkipped()) return;
    counter = FindObject("gun-panel/counter")->GetComponent<Build::MultiBulletsUI>();
  }
  bool OfThisKind(const Gun& gun) const override {
    return !IsSelfLoaderWithMagazine(gun) && !ArrivesEmpty(gun);
  }

  /// A counter that rose now would have taken a round off twice, or too early.
  void FireAndWatchTheCounter(bool shake) {
    // When the live rounds equal those in the provider, as with 5 and 5, none is in the chamber.
    // The gun is then loaded by hand first, or the shot would have nothing to fire.
    if (gun->HasLoad() && gun->LiveRounds() == gun->GetBulletProviderHolder()->CurrentBullets()) {
      Run("tap actions/load\n wait 0.3\n until workshop:*.Interactable == true");
    }
    // Read before the shot, so that the first frame is already compared with the old count.
    int shown = counter->CurrentBullets();
    shake ? player.Shake() : Tap("gun-panel/fire");
    // Watches for at least 20 frames, and then on until the workshop takes input again. The limit
    // of 600 frames turns a gun that never settles into a failure.
    for (int frame = 0; frame < 20 || !Level().Interactable(); ++frame) {
      ASSERT_LE(counter->CurrentBullets(), shown);
      ASSERT_LT(frame, 600);
      shown = counter->CurrentBullets();
      player.Wait(kFrame);
    }
  }

  Ref<Build::MultiBulletsUI> counter;
};

INSTANTIATE_TEST_SUITE_P(Guns, OtherGunTest, testing::ValuesIn(CatalogueGunIds()), kGunName);

TEST_P(OtherGunTest, FiresDownToOneRoundAndToNoneAndOpensAgainEachTime) {
  if (Select("SAFE")) {
    Reopen();
    ExpectRounds(gun->LiveRounds());
    // The gun must leave safe before it is fired. AUTO serves for a gun that has no SINGLE.
    ASSERT_TRUE(Select("SINGLE") || Select("AUTO"));
  }
  for (const int left : {1, 0}) {
    while (gun->LiveRounds() > left) {
      const int before = gun->LiveRounds();
      // Even counts are fired by shake and odd ones by button, so a gun with several rounds is
      // tried both ways.
      FireAndWatchTheCounter(before % 2 == 0);
      // Also ends the loop, which would otherwise run for ever with a gun that does not fire.
      ASSERT_LT(gun->LiveRounds(), before);
    }
    Reopen();
    ExpectRounds(left);
  }
  Run("expect gun-panel/reload.active == true");
}

/// A weapon without a simulator, which takes its time to initialise.
struct Prop : Weapon {
  bool Interaction() const override { return interaction; }
  void SetInteraction(bool on) override { interaction = on; }
  IInteractionProvider* InteractionProvider() const override { return provider; }
  void SetInteractionProvider(IInteractionProvider* value) override { provider = value; }
  bool IsInTransition() const override { return moving; }
  Routine OnInitEnumerator() override {
    co_await Seconds(0.5f);
    // Stands after the wait, so only an initialisation that ran to its end is counted.
    ++initialisations;
  }

  bool interaction = false;
  IInteractionProvider* provider = nullptr;
  bool moving = false;
  int initialisations = 0;
};

TEST_F(WorkshopTest, TheSetUpEndsWhateverStateAWeaponArrivesIn) {
  player.Launch();
  Run("include to_menu.steps");
  const struct {
    const char* state;
    void (*arrange)(Prop&);
  } arrivals[] = {
      {"still initialising", [](Prop&) {}},
      {"cut short", [](Prop& prop) { prop.GetGameObject().SetActive(false); }},
      {"never at rest", [](Prop& prop) { prop.moving = true; }},
  };
  for (const auto& arrival : arrivals) {
    SCOPED_TRACE(arrival.state);
    Prop& prop = GameObject::Create("prop").AddComponent<Prop>();
    prop.SetType(WeaponType::Bomb);
    prop.Init();
    // Comes after Init, so that the second case interrupts an initialisation that has already
    // begun.
    arrival.arrange(prop);
    GameManager::SetBuildLoadGunDetails({"prop", &prop});
    AddictiveSceneManager::Instance()->Show(SceneNames::kBuild);

    Run("until workshop:*.Processing == false\n expect gun-panel.active == false\n shake");
    // An initialisation that was cut short has to be made up for, and one that is still running
    // must not be started twice.
    EXPECT_EQ(prop.initialisations, 1);
    EXPECT_TRUE(prop.interaction && prop.provider);
    prop.moving = false;
    Run("include workshop/leave.steps");
    // Leaving has to undo both things that the set-up gave the weapon.
    EXPECT_FALSE(prop.interaction || prop.provider);
  }
}

TEST_F(WorkshopTest, AGunWithoutASimulatorKeepsItsCounterAndGetsNoButtons) {
  Open("RIFLE_1");
  // Removed before the reopening, so that the set-up itself meets a gun without a simulator.
  Destroy(gun->GetComponent<GunAutoSimulator>());
  Reopen();
  Run("shake");
  // The full count after a shake shows that no shot was fired.
  ExpectRounds(30);
  for (const char* button : {"gun-panel/fire", "actions/load", "actions/mode"}) {
    EXPECT_FALSE(FindObject(button)->ActiveSelf()) << button;
  }
}

TEST_F(WorkshopTest, TheTileOfARoundThatIsFiredOrRackedOutFliesItsWholeWay) {
  Open("RIFLE_1");
  const auto& row =
      *FindObject("gun-panel/counter")->GetComponentInChildren<Build::TileBasedBulletsUI>();
  for (const char* action : {"shake", "tap actions/load"}) {
    player.Wait(1);
    // Tiles count from zero, so with 30 live rounds the next to go is tile 29. It is looked up
    // before the action, which lowers the count.
    const Build::BulletTileUI& tile = *row.Tiles().at(gun->LiveRounds() - 1);
    Run(action);
    int framesInFlight = 0;
    for (int frame = 0; frame < 90; ++frame) {
      player.Wait(kFrame);
      // Adds one for each frame in which the tile is both shot and still shown. At the end the
      // frames are turned into seconds and compared with a flight of 0.45 s.
      framesInFlight += tile.Shooted() && tile.GetGameObject().ActiveSelf();
    }
    EXPECT_NEAR(framesInFlight * kFrame, 0.45f, 0.05f) << action;
  }
}

TEST_F(WorkshopTest, LeavingShowsTheInterstitialOnceItsPassesAreSpent) {
  Open("RIFLE_1");
  // The reopening leaves the workshop once and spends the only pass, so the next way back meets
  // the ad.
  Zentar::Ads::AdsManager::Instance()->SetPassInterstitial("BACK", 1);
  Reopen();
  Run("tap controls/back\n until CloseAd.active == true");
}

TEST_F(WorkshopTest, NothingOverlapsOrIsCutOffOnAnyScreen) {
  player.Launch();
  Run("include to_menu.steps");
  // Leaving spends passes, so there must be enough of them for the whole catalogue, or an ad would
  // come up between two weapons.
  Zentar::Ads::AdsManager::Instance()->SetPassInterstitial("BACK", 100);
  const auto catalogue = GunsScriptable::Default();
  for (const WeaponInfos& entry : *catalogue) {
    Run("include open_weapon.steps " + entry.Id());
    for (const Vec2Int& size : ScreenLayout::kSizes) {
      SCOPED_TRACE(fmt::format("{} at {}", entry.Id(), size.x));
      // The size changes while the workshop is open, so the layout has to adapt without being
      // opened again.
      Screen::Resize(size.x, size.y);
      Play(1);
      ScreenLayout layout;
      // The controls are entered before the weapon, whose pieces are then tested against the
      // places taken.
      for (Button* button : Level().GetGameObject().GetComponentsInChildren<Button>()) {
        layout.Take(button->GetGameObject());
      }
      if (entry.Type() == WeaponType::Gun) layout.Take(*FindObject("gun-panel/counter"));
      for (const Rect& piece : ScreenLayout::PiecesOf(Level().GetWeapon()->GetGameObject())) {
        layout.ExpectFree("the weapon", piece);
      }
    }
    Run("include workshop/leave.steps");
  }
}

TEST_F(WorkshopTest, TheFramingKeepsItsZoomWhenTheScreenTurns) {
  Open("RIFLE_1");
  const auto expectFramed = [&](float zoom) {
    player.Wait(0.5);
    // The size to frame is worked out anew on each call, so after the turn the expected value
    // follows the new screen while the zoom step of 1 stays.
    EXPECT_FLOAT_EQ(CameraController::Instance()->Size(),
                    CameraController::CalculateSizeToFrame(gun->FrameSize()) - zoom);
  };
  expectFramed(0);
  Tap("controls/zoom");
  expectFramed(1);
  Screen::Resize(720, 1280);
  expectFramed(1);
  Tap("controls/zoom");
  expectFramed(0);
}

}  // namespace
