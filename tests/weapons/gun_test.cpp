/*
 * Checks guns on the weapon stand in two ways. The first tests fire, reload and drag a working
 * gun, disturb it on the way and look at its state once it has settled. The last two feed in
 * templates with one mistake each and compare the error's text, so the wording of those messages
 * is part of what is tested. The fixture's helpers build the JSON for both by laying changes over
 * a stored gun.
 */
#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "foundation/saves/game_settings.h"
#include "hosts/inspection/targets.h"
#include "support/stand_test.h"
#include "weapons/guns/gun_with_magazine.h"
#include "weapons/simulators/gun_auto_simulator.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GunTest : public StandTest {
 protected:
  /// The submachine gun, with these members merged over its template.
  GunWithMagazine& SpawnSmg(const std::string& changes = R"("active": true)") {
    // `changes` is a list of JSON members without the outer braces. It follows a comma, so it may
    // not be empty, which is why the default names a harmless member. The null provider leaves the
    // gun without a finger on it.
    return SpawnGun<GunWithMagazine>(R"({"extends": "SMG_1", )" + changes + "}", nullptr);
  }

  // Wraps the parts in the path recoil/pivot, under which these guns keep them, so that the change
  // lands on the existing part. The result is a single `children` member without braces, ready to
  // stand among others.
  static std::string InPivot(const std::string& children) {
    return R"("children": {"recoil": {"children": {"pivot": {"children": {)" + children + "}}}}}";
  }

  /// The revolver, its cylinder's chambers listed as these points and rounds.
  static std::string RevolverWithChambers(const std::vector<std::pair<int, int>>& chambers) {
    // Each pair becomes one holder: {3, 2} gives the point chamber-3 with the bullet
    // chamber-2/round. This lets a test put a round in the wrong chamber or name a chamber twice.
    std::string list;
    for (const auto& [point, round] : chambers) {
      list += (list.empty() ? "" : ", ") + std::string(R"({"point": "chamber-)") +
              std::to_string(point) + R"(", "bullet": "chamber-)" + std::to_string(round) +
              R"(/round"})";
    }
    return R"("extends": "REVOLVER_1", )" +
           InPivot(R"("crane": {"children": {"cylinder": {"RevolverBarrel": {"_bulletHolders": [)" +
                   list + "]}}}}");
  }
};

TEST_F(GunTest, AGunWithoutABoltFiresAtMostOneRoundAFrame) {
  // With unlimited rounds the magazine cannot run dry and end the burst early.
  GameSettings::SetEnableUnlimitedAmmo(true);
  Gun& gun = SpawnSmg(R"("Gun": {"boltCarrier": null})");
  std::vector<uint64_t> frames;
  gun.Fired.Add(&gun, [&] { frames.push_back(Time::Frame()); });

  Run("call test.TriggerStart\n wait 1\n call test.TriggerEnd");

  // This makes sure that there was a burst, as the next check would also pass with no shots at
  // all.
  EXPECT_GT(frames.size(), 5u);
  // Frames are noted in the order of the shots, so two shots in one frame would stand side by
  // side.
  EXPECT_EQ(std::adjacent_find(frames.begin(), frames.end()), frames.end());
  EXPECT_EQ(gun.LiveRounds(), 32);
}

TEST_F(GunTest, ARefusedShotTellsWhy) {
  Gun& gun = SpawnSmg();
  std::vector<ShootFailReason> reasons;
  // Each refusal replaces the list, so `reasons` tells only of the latest attempt.
  gun.ShootAttemptFailed.Add(&gun, [&](Gun&, const auto& given) { reasons = given; });

  // The gun has just been spawned and nothing has loaded a round, so that is the only reason
  // given.
  gun.ShootContinues();
  EXPECT_THAT(reasons, ElementsAre(ShootFailReason::NotLoaded));

  gun.GetSafetySwitch()->SetMode(SafetySwitch::SafetyMode::Lock);
  // The wait gives the switch time to reach its locked position. The loop after it then empties
  // the magazine.
  player.Wait(0.5);
  while (gun.GetBulletProviderHolder()->GetBulletProvider()->TakeBullet()) continue;
  gun.ShootContinues();
  // With the magazine empty the reason is NoBullet instead of NotLoaded, and the lock is reported
  // as well. ElementsAre also fixes their order.
  EXPECT_THAT(reasons, ElementsAre(ShootFailReason::NoBullet, ShootFailReason::LockSafetySwitch));
}

TEST_F(GunTest, AMagazineEndsOnItsSeatAndOnlyADroppedOneIsRefilled) {
  // Racking moves one round from the magazine to the chamber, which leaves 29 of 30.
  Run("include weapons/show.steps RIFLE_1\n include weapons/simulator/rack.steps\n wait 1");
  const Transform& magazine = FindObject("mount/magazine")->GetTransform();
  const Vec3 seat = magazine.Position();

  // The drags follow one another on the same gun. Pulls of 3 and 25 pixels are too short to drop
  // the magazine, so it slides back with its 29 rounds; only the pull of 300 brings a full one.
  // The order matters, as a refill would hide what the short pulls do.
  for (const auto& [pixels, rounds] : {std::pair{3.f, 29}, {25.f, 29}, {300.f, 30}}) {
    SCOPED_TRACE(pixels);
    Drag("mount/magazine", {0, -pixels}, 0.2);
    Run("until weapon:*.Reloading == false");
    EXPECT_LT(glm::distance(magazine.Position(), seat), 1e-3f);
    EXPECT_EQ(magazine.GetComponent<Magazine>()->CurrentBullets(), rounds);
  }
}

TEST_F(GunTest, AGunThatIsScaledAndMovedDuringAReloadComesTogetherAgain) {
  GunWithMagazine& gun = SpawnSmg();
  // The script stops when the magazine has left the well, so that the gun changes size and place
  // while the two are apart. A target in world space remembered from the start of the reload would
  // now be wrong.
  Run("call test.Reload\n until magazine-well:*.CurrentState == Leaved");
  gun.GetTransform().SetLocalScale(Vec3(0.4f));
  gun.GetTransform().SetPosition({30, 5, 0});
  Run("until test:*.IsInTransition == false");

  // The seat has moved with the gun, so its present position is read and not one from before the
  // move.
  EXPECT_LT(glm::distance(FindObject("mount/magazine")->GetTransform().Position(),
                          FindObject("magazine-well/seat")->GetTransform().Position()),
            1e-3f);
  EXPECT_FALSE(gun.Reloading());
}

TEST_F(GunTest, AnActionOnADisabledPartEndsAtOnceAndThePartStaysOffUntilGivenBack) {
  Gun& gun = SpawnSmg();
  auto& simulator = *gun.GetComponent<GunAutoSimulator>();
  // Interaction is switched on after the bolt carrier is disabled, which must not bring the part
  // back.
  gun.AddDisableParts({gun.GetBoltCarrier()});
  gun.SetInteraction(true);

  simulator.Load();
  EXPECT_FALSE(simulator.IsBusy());
  // The gun was spawned with a null provider, so anything else here would be left over from the
  // simulator's action.
  EXPECT_EQ(gun.InteractionProvider(), nullptr);

  gun.RemoveDisableParts({gun.GetBoltCarrier()});
  // The same action now has to work, which shows that nothing from the refused one blocks it.
  Run("call test.Load\n until bolt-carrier:*.Loaded == true");
}

// Each case changes one value of the submachine gun, so that the complaint can only be about that
// value. The values are often possible in themselves and clash only with others on the gun.
TEST_F(GunTest, ValuesThatDoNotFitTogetherAreRefusedOnLoading) {
  // Shortening the travel shows how the values depend on each other. The push of 0.56 units is
  // 0.373 of the usual 1.5, just under the load end of 0.38, but 0.467 of 1.2, which lies past it.
  // Likewise a load start of 0.95 is below 1 but above the exit at 0.92. The switch has three
  // modes and so needs three poses, and the one given is refused.
  const std::pair<const char*, const char*> kCases[] = {
      // The bolt's travel, place by place: 0 < the push <= the load end < the load start <=
      // bulletExitNormalized <= 0.99. The submachine gun's bolt goes 1.5 units and loads over
      // [0.38, 0.7].
      {R"("bolt-carrier": {"Bolt": {"bulletExitNormalized": 1}})",
       "bulletExitNormalized 1 must lie at or below 0.99"},
      {R"("bolt-carrier": {"Bolt": {"handleMoveDelta": {"_deltaPos": 1.2}}})",
       "the push from round-mouth to round-chamber, 0.56 units or 0.467 of the bolt's travel of "
       "1.2, must lie at or below the load end 0.38 (loadEndAndStartNormalized [0.38, 0.7])"},
      {R"("bolt-carrier": {"Bolt": {"handleMoveDelta": {"_deltaPos": 0}}})",
       "handleMoveDelta slides the bolt 0 units"},
      {R"("bolt-carrier": {"children": {"round-mouth": {"at": "round-chamber"}}})",
       "the push from round-mouth to round-chamber is 0 units long"},
      {R"("bolt-carrier": {"Bolt": {
           "loadBulletDetails": {"loadEndAndStartNormalized": [0.7, 0.5]}}})",
       "the load end 0.7 must lie below the load start 0.5 (loadEndAndStartNormalized [0.7, 0.5])"},
      {R"("bolt-carrier": {"Bolt": {
           "loadBulletDetails": {"loadEndAndStartNormalized": [0.38, 0.95]}}})",
       "the load start 0.95 must lie at or below bulletExitNormalized 0.92"},
      {R"("bolt-carrier": {"Bolt": {"_lockedNormalizedOfHandle": 0.95}})",
       "_lockedNormalizedOfHandle 0.95, the hold-open position, must lie below "
       "bulletExitNormalized 0.92"},
      {R"("bolt-carrier": {"Bolt": {"_maxNormalizedAtSafetyLock": 0.93}})",
       "_maxNormalizedAtSafetyLock 0.93, the limit on safe, must lie below bulletExitNormalized "
       "0.92"},
      {R"("bolt-carrier": {"Bolt": {"handleReturnSpeed": -1}})",
       "handleReturnSpeed must be above 0, not -1"},
      {R"("trigger": {"Trigger": {"_handleTransformDelta": {"_rotDirection": "Up"}}})",
       "a piece turns about Forward or Backward, not Up"},
      {R"("trigger": {"Trigger": {"activateNormalized": 0}})",
       "activateNormalized must lie above 0 and at most 1, not 0"},
      {R"("selector-switch": {"SafetySwitch": {"positionPoints": ["safe"]}})",
       "positionPoints needs a pose for each mode of a SingleAndContinues switch, 3, and has 1"},
      {R"("selector-switch": {"SafetySwitch": {"speed": 0}})", "speed must be above 0, not 0"},
      {R"("magazine-well": {"MagazineHolder": {"magHolderEngageSpeed": 0}})",
       "magHolderEngageSpeed must be above 0, not 0"},
      {R"("magazine-well": {"children": {"mount": {"children": {
           "magazine": {"position": [0, 0.5, 0]}}}}})",
       "a magazine has its origin on magazineHandle, and magazine lies 0.5 units off"},
  };
  for (const auto& [change, complaint] : kCases) {
    const std::string changes = InPivot(change);
    // The matcher needs something to call, so the spawn is wrapped in a lambda. Only part of the
    // message is compared, as it may also say where the mistake lies.
    EXPECT_THAT([&] { SpawnSmg(changes); },
                testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
  }
}

// A mistake in a part inherited from a stored gun must still be reported under the file that made
// it, with the part, the component and the value as that file names them.
TEST_F(GunTest, AGunsMistakeIsRefusedInTheWordsOfItsFile) {
  // ROCKET_1's last stage, with the props stopping half a unit short of the tube.
  AddContent("clip", "ShortInsert", R"({"tracks": {
    "recoil": {"+position": [[0, [0, 0]], [0.4, [-2.6, 0], "inOut"]]},
    "props": {"+position": [[0, [0, 0]], [0.34, [8.5, 0]], [0.52, [8.5, -2.4]], [0.85, [3.3, -2.4]]]}
  }})");
  // Each first string is a template's members without the outer braces. For the belt, 80 boxed
  // rounds and 10 in sight make 90, not 100. With a capacity of 101 and 91 boxed the sum is right,
  // so the next check is reached, and the 100 links are too few. The hammer's limit is strict: a
  // lock at 0.8 is refused when the trigger also fires at 0.8. A misspelt param must be refused
  // and not passed over. The two chamber lists repeat a whole holder, then one round in a second
  // chamber.
  const std::pair<std::string, const char*> kCases[] = {
      {R"("extends": "SMG_1", "params": {"capacity": -5})",
       "magazine: Magazine: capacity must be at least 1"},
      {R"("extends": "SHOTGUN_1", "params": {"capacity": 0})",
       "shell-tube: ShellTube: capacity must be at least 1"},
      // Written out, the field is named as it was written.
      {R"("extends": "SMG_1", )" + InPivot(R"("magazine-well": {"children": {"mount": {
           "children": {"magazine": {"Magazine": {"_maxBullets": 0}}}}}})"),
       "magazine: Magazine: _maxBullets must be at least 1"},
      {R"("extends": "RIFLE_1", "params": {"capacity": 15, "capacty": 9})",
       R"(: params: unknown param "capacty")"},
      {R"("extends": "TOLV_2", "params": {"boltTravle": 3})",
       R"(: params: unknown param "boltTravle")"},
      {R"("extends": "SMG_1", "params": {"capacity": -5})", "capacity must be at least 1, not -5"},
      {R"("extends": "SMG_1", "params": {"triggerTurn": 0})",
       "trigger: Trigger: a turn needs an angle, and this one turns 0 degrees"},
      {R"("extends": "RIFLE_2", )" + InPivot(R"("stocks": {"children": {"stock": {
           "Handle": {"_handleTransformDelta": {"_deltaPos": 0}}}}})"),
       "stock: Handle: a slide needs a length, and this one is 0"},
      {R"("extends": "SMG_1", "Gun": {"speedFactor": 0})",
       "Mistaken: Gun: speedFactor must be above 0, not 0"},
      // A belt's rounds: ten in sight and the boxed ones, which must make its capacity.
      {R"("extends": "BELT_1", "params": {"boxed": 80})",
       "belt: BulletBelt: capacity is 100, but the belt holds 90 rounds: 10 in sight and 80 boxed"},
      {R"("extends": "BELT_1", "params": {"capacity": 101, "boxed": 91})",
       "belt: BulletBelt: _linkPrefab has 100 links, fewer than the belt's 101 rounds"},
      {R"("extends": "BELT_1", )" + InPivot(R"("feed": {"children": {"belt": {"BulletBelt": {
           "_linkPrefab": {"extends": "BELT_1_Links", "children": {"first": {
             "SpriteRenderer": {"enabled": true}}}}}}}})"),
       "_linkPrefab has a link, first, without a SpriteRenderer that starts disabled"},
      {R"("extends": "BELT_2", )" + InPivot(R"("feed": {
           "M249BulletProviderHolder": {"_activateNormalized": 1}})"),
       "feed: M249BulletProviderHolder: _activateNormalized must lie between 0 and 1, not 1"},
      {R"("extends": "BELT_2", )" + InPivot(R"("feed": {"M249BulletProviderHolder": {
           "_handleTransformDelta": {"_isPositionMainDriver": true}}})"),
       "feed: M249BulletProviderHolder: Cannot be position driver: _handleTransformDelta turns the "
       "cover, so its _isPositionMainDriver must be false"},
      {R"("extends": "BELT_2", )" + InPivot(R"("feed": {"children": {
           "box-mount": {"BeltBox": {"_fallSpeed": 0}}}})"),
       "box-mount: BeltBox: _fallSpeed must be above 0, not 0"},
      // The other weapons.
      {R"("extends": "ROCKET_1", )" + InPivot(R"("launch-tube": {
           "RocketProvider": {"_maxBullets": 2}})"),
       "a launcher holds one round, and _maxBullets is 2 and _maxReloadableBullet 1"},
      {R"("extends": "ROCKET_1", )" + InPivot(R"("hammer-mount": {"children": {
           "hammer": {"RPGHammer": {"speed": 0}}}})"),
       "hammer: RPGHammer: speed must be above 0, not 0"},
      {R"("extends": "ROCKET_1", )" + InPivot(R"("hammer-mount": {"children": {
           "hammer": {"RPGHammer": {"positionPoints": ["fallen"]}}}})"),
       "positionPoints needs a pose for each mode, 2, and has 1"},
      // Each stage needs its clip, and the last must leave the rocket in the tube.
      {R"("extends": "ROCKET_1", "Gun": {"_connectClip": null})",
       "Mistaken: Gun: _connectClip must be set"},
      {R"("extends": "ROCKET_1", "Gun": {"_stickAndRocketClip": "ShortInsert"})",
       "Mistaken: Gun: _stickAndRocketClip \"ShortInsert\" leaves the rocket at (3.2, 0.7), 0.5 "
       "units off (3.7, 0.7), the tube's place: where showpiece stands, with the launcher drawn "
       "back as the clip leaves it"},
      {R"("extends": "SABER_1", "Saber": {"_releaseRate": -2})",
       "Saber: _releaseRate must be above 0, not -2, for the blade to shrink"},
      // A revolver's hammer locks before its trigger fires, and its chambers are listed once.
      {R"("extends": "REVOLVER_1", )" +
           InPivot(R"("hammer": {"RevolverHammerHolder": {"_lockNormalized": 0.95}})"),
       "hammer: RevolverHammerHolder: _lockNormalized 0.95 must be below 0.92, the trigger's "
       "activateNormalized"},
      {R"("extends": "REVOLVER_1", )" +
           InPivot(R"("trigger": {"Trigger": {"activateNormalized": 0.8}})"),
       "hammer: RevolverHammerHolder: _lockNormalized 0.8 must be below 0.8, the trigger's "
       "activateNormalized"},
      {R"("extends": "REVOLVER_1", )" +
           InPivot(R"("hammer": {"RevolverHammerHolder": {"_lockNormalized": 0.005}})"),
       "hammer: RevolverHammerHolder: _lockNormalized 0.005 must be above 0.01"},
      {RevolverWithChambers({{0, 0}, {1, 1}, {2, 2}, {2, 2}, {4, 4}, {5, 5}}),
       "cylinder: RevolverBarrel: _bulletHolders lists chamber-2 twice"},
      {RevolverWithChambers({{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 5}}),
       "cylinder: RevolverBarrel: _bulletHolders puts chamber-2/round in both chamber-2 and "
       "chamber-3"},
      {R"("extends": "REVOLVER_1", "params": {"craneTravel": 0})",
       "crane: RevolverBulletProviderHolder: _barrelHolderDelta slides the crane 0 units"},
  };
  for (const auto& [members, complaint] : kCases) {
    // Each round writes the same file again, so the template must be read from the new text and
    // not kept from the round before.
    AddContent("template", "Mistaken", "{" + members + "}");
    // Naming the template is enough to raise the error, without spawning an object. The message
    // must begin with the file that AddContent wrote, even where the faulty part comes from the
    // extended gun.
    EXPECT_THAT([] { Template<>::Named("Mistaken"); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(
                    testing::StartsWith("Mistaken.template.json:"), HasSubstr(complaint))));
  }
}

}  // namespace
