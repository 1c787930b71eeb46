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
    return SpawnGun<GunWithMagazine>(R"({"extends": "SMG_1", )" + changes + "}", nullptr);
  }

  static std::string InPivot(const std::string& children) {
    return R"("children": {"recoil": {"children": {"pivot": {"children": {)" + children + "}}}}}";
  }

  /// The revolver, its cylinder's chambers listed as these points and rounds.
  static std::string RevolverWithChambers(const std::vector<std::pair<int, int>>& chambers) {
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
  GameSettings::SetEnableUnlimitedAmmo(true);
  Gun& gun = SpawnSmg(R"("Gun": {"boltCarrier": null})");
  std::vector<uint64_t> frames;
  gun.Fired.Add(&gun, [&] { frames.push_back(Time::Frame()); });

  Run("call test.TriggerStart\n wait 1\n call test.TriggerEnd");

  EXPECT_GT(frames.size(), 5u);
  EXPECT_EQ(std::adjacent_find(frames.begin(), frames.end()), frames.end());
  EXPECT_EQ(gun.LiveRounds(), 32);
}

TEST_F(GunTest, ARefusedShotTellsWhy) {
  Gun& gun = SpawnSmg();
  std::vector<ShootFailReason> reasons;
  gun.ShootAttemptFailed.Add(&gun, [&](Gun&, const auto& given) { reasons = given; });

  gun.ShootContinues();
  EXPECT_THAT(reasons, ElementsAre(ShootFailReason::NotLoaded));

  gun.GetSafetySwitch()->SetMode(SafetySwitch::SafetyMode::Lock);
  player.Wait(0.5);
  while (gun.GetBulletProviderHolder()->GetBulletProvider()->TakeBullet()) continue;
  gun.ShootContinues();
  EXPECT_THAT(reasons, ElementsAre(ShootFailReason::NoBullet, ShootFailReason::LockSafetySwitch));
}

TEST_F(GunTest, AMagazineEndsOnItsSeatAndOnlyADroppedOneIsRefilled) {
  Run("include weapons/show.steps RIFLE_1\n include weapons/simulator/rack.steps\n wait 1");
  const Transform& magazine = FindObject("mount/magazine")->GetTransform();
  const Vec3 seat = magazine.Position();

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
  Run("call test.Reload\n until magazine-well:*.CurrentState == Leaved");
  gun.GetTransform().SetLocalScale(Vec3(0.4f));
  gun.GetTransform().SetPosition({30, 5, 0});
  Run("until test:*.IsInTransition == false");

  EXPECT_LT(glm::distance(FindObject("mount/magazine")->GetTransform().Position(),
                          FindObject("magazine-well/seat")->GetTransform().Position()),
            1e-3f);
  EXPECT_FALSE(gun.Reloading());
}

TEST_F(GunTest, AnActionOnADisabledPartEndsAtOnceAndThePartStaysOffUntilGivenBack) {
  Gun& gun = SpawnSmg();
  auto& simulator = *gun.GetComponent<GunAutoSimulator>();
  gun.AddDisableParts({gun.GetBoltCarrier()});
  gun.SetInteraction(true);

  simulator.Load();
  EXPECT_FALSE(simulator.IsBusy());
  EXPECT_EQ(gun.InteractionProvider(), nullptr);

  gun.RemoveDisableParts({gun.GetBoltCarrier()});
  Run("call test.Load\n until bolt-carrier:*.Loaded == true");
}

TEST_F(GunTest, ValuesThatDoNotFitTogetherAreRefusedOnLoading) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"("bolt-carrier": {"Bolt": {"bulletExitNormalized": 1}})", "bulletExitNormalized <= 0.99"},
      {R"("bolt-carrier": {"Bolt": {"handleMoveDelta": {"_deltaPos": 1}}})", "PushStartNormalize"},
      {R"("bolt-carrier": {"Bolt": {"_lockedNormalizedOfHandle": 0.95}})", "hold-open"},
      {R"("trigger": {"Trigger": {"_handleTransformDelta": {"_rotDirection": "Up"}}})", "Forward"},
      {R"("selector-switch": {"SafetySwitch": {"positionPoints": ["safe"]}})", "each mode"},
  };
  for (const auto& [change, complaint] : kCases) {
    const std::string changes = InPivot(change);
    EXPECT_THAT([&] { SpawnSmg(changes); },
                testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
  }
}

TEST_F(GunTest, AGunsMistakeIsRefusedInTheWordsOfItsFile) {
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
    AddContent("template", "Mistaken", "{" + members + "}");
    EXPECT_THAT([] { Template<>::Named("Mistaken"); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(
                    testing::StartsWith("Mistaken.template.json:"), HasSubstr(complaint))));
  }
}

}  // namespace
