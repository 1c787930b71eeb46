#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "interaction/input/input_controller.h"
#include "support/stand_test.h"
#include "weapons/launcher/rpg_gun_auto_simulator.h"
#include "weapons/shotgun/shot_gun_auto_simulator.h"
#include "weapons/sniper/sniper_bolt_carrier.h"

namespace {

class LongGunsTest : public StandTest {
 protected:
  static IInteractionProvider* Finger() { return InputController::Instance(); }

  RPGGun& SpawnLauncher() { return SpawnGun<RPGGun>(R"({"extends": "ROCKET_1"})", Finger()); }
  SniperBoltCarrier& SpawnSniperBolt() {
    return dynamic_cast<SniperBoltCarrier&>(
        *SpawnGun(R"({"extends": "SNIPER_1"})", Finger()).GetBoltCarrier());
  }

  void Settle() { Run("until test:*.IsInTransition == false"); }
};

TEST_F(LongGunsTest, ALiftedHandleSettlesOnTheStageThatItShows) {
  SniperBoltCarrier& bolt = SpawnSniperBolt();
  const struct {
    float from, to;
    int stage;
    float held, released;
  } kCases[] = {
      {0, 0.1f, 0, 0.1f, 0}, {0, 0.6f, 2, 0.6f, 0.5f}, {0, 0.625f, 2, 0.625f, 0.5f},
      {0, 0.88f, 4, 1, 1},   {1, 0.9f, 4, 0.9f, 1},    {1, -3, 0, 0, 0},
  };
  for (const auto& lift : kCases) {
    SCOPED_TRACE(lift.to);
    Run("press bolt-carrier/bolt");
    bolt.SetUnlockNormalized(lift.from);
    bolt.SetUnlockNormalized(lift.to);
    EXPECT_EQ(bolt.HandleUnLockIndex(), lift.stage);
    EXPECT_EQ(bolt.UnlockNormalized(), lift.held);
    Run("release\n wait 0.1");
    EXPECT_EQ(bolt.UnlockNormalized(), lift.released);
    EXPECT_EQ(bolt.IsInTransition(), lift.released > 0);
  }
}

TEST_F(LongGunsTest, ABoltIsInTransitionFromTheGrabAndLoweringItsHandleShutsIt) {
  SniperBoltCarrier& bolt = SpawnSniperBolt();
  Run("call test.Load");
  EXPECT_TRUE(bolt.IsInTransition());
  Run("until test:*.IsBusy == false\n wait 0.5");

  bolt.SetUnlockNormalized(1);
  bolt.SetNormalized(0.008f);
  Drag("bolt-carrier/bolt", {0, -200}, 0.2);
  Settle();
  EXPECT_TRUE(bolt.Loaded());
}

TEST_F(LongGunsTest, AnAutomaticShotgunIsDraggedAndEmptiesItselfAtOnePull) {
  ShotGun& gun = SpawnGun<ShotGun>(R"({
    "extends": "SHOTGUN_1", "Gun": {"reloadClip": null},
    "children": {"recoil": {"children": {"pivot": {"children": {
      "bolt-carrier": {"Bolt": {"_automatic": true, "_automaticLoadBullet": true}}
    }}}}}
  })",
                                   Finger());
  std::string events;
  gun.Fired.Add(&gun, [&] { events += 'f'; });
  gun.ReloadStarted.Add(&gun, [&] { events += '('; });
  gun.ReloadEnded.Add(&gun, [&] { events += ')'; });

  Run(R"(press bolt-carrier/bolt
         move -30 0 0.1
         wait 1
         expect bolt-carrier:*.Normalized > 0.1
         expect bolt-carrier:*.Normalized < 0.9
         release
         until test:*.CanLoad == true
         call test.Load
         until test:*.CanFire == true
         call test.TriggerStart
         wait 3
         call test.TriggerEnd)");
  gun.Reload();
  gun.Reload();

  EXPECT_EQ(events, "ffffff()");
  EXPECT_EQ(gun.LiveRounds(), 6);
}

TEST_F(LongGunsTest, AShotgunHiddenDuringItsReloadFinishesItLater) {
  Run(R"(include weapons/show.steps SHOTGUN_1
         include weapons/simulator/rack.steps
         call weapon.Reload
         wait 0.5
         set weapon.active false
         wait 0.5
         set weapon.active true
         until weapon:*.Reloading == false
         expect loader.active == false)");
}

TEST_F(LongGunsTest, WhileItsPropsSlideALauncherStartsNoReloadAndKeepsTheLastRequest) {
  for (const bool wanted : {true, false}) {
    RPGGun& gun = SpawnLauncher();
    player.Wait(0.5);
    gun.SetInteraction(!wanted);
    gun.Reload();
    gun.SetInteraction(wanted);
    EXPECT_FALSE(gun.Interaction());
    Settle();
    EXPECT_EQ(gun.CurrentReloadStage(), RPGGun::ReloadStage::None);
    EXPECT_EQ(gun.LiveRounds(), 0);
    EXPECT_EQ(gun.Interaction(), wanted);
    Destroy(&gun.GetGameObject());
  }
}

TEST_F(LongGunsTest, ARocketStaysInItsLauncherUntilItIsFired) {
  RPGGun& gun = SpawnLauncher();
  auto& simulator = *gun.GetComponent<RPGGunAutoSimulator>();
  Settle();
  Run(R"(call test.Reload
         until test:*.CurrentReloadStage == StickAndRocket
         wait 0.3
         set test.active false
         wait 0.1
         set test.active true)");
  Settle();
  gun.GetTransform().SetPosition({3, 2, 0});

  const Ref<Rocket> rocket = Scenes::FindAll<Rocket>().at(0);
  const Vec2 seat(FindObject("showpiece")->GetTransform().Position());
  EXPECT_LT(glm::distance(Vec2(rocket->GetTransform().Position()), seat), 0.01f);
  EXPECT_FALSE(simulator.CanReload());
  EXPECT_FALSE(simulator.CanFire());

  simulator.OtherActions().at(0).Action();
  Run("until test:*.CanFire == true\n call test.FireOnce\n until test:*.LiveRounds == 0");
  Destroy(&gun.GetGameObject());
  player.Wait(1);
  EXPECT_NEAR(rocket->GetTransform().Position().x, seat.x + 300, 15);
  player.Wait(2.1);
  EXPECT_FALSE(rocket);
}

}  // namespace
