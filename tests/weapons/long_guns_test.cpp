/*
 * Spawns long guns, works them through scripted presses, drags and waits, and compares what their
 * parts report with fixed expectations. Guns come from inline JSON that extends a named template,
 * and most are handed the finger's interaction provider as they spawn. Scripts passed to `Run`
 * advance the game, and the C++ between them reads or sets the components directly, so a check
 * sees the state at the point where the last script stopped. A gun spawned here is `test` in the
 * scripts, while the one set up by `show.steps` is `weapon`.
 */
#include <gmock/gmock.h>

#include "engine/assets/template.h"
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
  // The cast is to a reference, so a template with another kind of bolt carrier throws
  // `std::bad_cast` here instead of handing a null to the test.
  SniperBoltCarrier& SpawnSniperBolt() {
    return dynamic_cast<SniperBoltCarrier&>(
        *SpawnGun(R"({"extends": "SNIPER_1"})", Finger()).GetBoltCarrier());
  }

  void Settle() { Run("until test:*.IsInTransition == false"); }

  // Returns a bare member without outer braces, so that it can follow `"extends": ...,` in a
  // larger object. The five closing braces match the five opened on the way from the outer
  // `children` down to the pivot's.
  static std::string InPivot(const std::string& children) {
    return R"("children": {"recoil": {"children": {"pivot": {"children": {)" + children + "}}}}}";
  }
};

TEST_F(LongGunsTest, ALongGunsMistakeIsRefusedInTheWordsOfItsFileWithItsValues) {
  const std::pair<std::string, const char*> kCases[] = {
      {R"("extends": "SNIPER_1", "params": {"boltLift": -0.5})",
       "bolt-carrier: Bolt: boltLift must be above 0, not -0.5"},
      {R"("extends": "SNIPER_1", )" +
           InPivot(R"("bolt-carrier": {"Bolt": {"_handleUnLockStates": ["handle-0"]}})"),
       "bolt-carrier: Bolt: _handleUnLockStates needs at least two stages, and has 1"},
      {R"("extends": "SHOTGUN_1", )" +
           InPivot(R"("shell-tube": {"ShellTube": {"_maxReloadableBullet": 4}})"),
       "shell-tube: ShellTube: _maxReloadableBullet must equal the tube's _maxBullets, 6, not 4"},
      // The tube's size written out, apart from the capacity that fills the rest.
      {R"("extends": "SHOTGUN_1", )" +
           InPivot(R"("shell-tube": {"ShellTube": {"_maxBullets": 8}})"),
       "shell-tube: ShellTube: capacity must equal the tube's _maxBullets, 8, not 6"},
      {R"("extends": "SHOTGUN_1", "Gun": {"reloadClip": "PumpShellIn"})",
       R"(Gun: reloadClip must not loop, and "PumpShellIn" does)"},
      {R"("extends": "SNIPER_1", "Gun": {"class": "ShotGun", "_safetySwitch": null})",
       R"(Gun: bulletProviderHolder must be a SimpleBulletProviderHolder, and "magazine-well" has none)"},
      {R"("extends": "SNIPER_1", "Simulator": {"class": "ShotGunAutoSimulator"})",
       "Simulator: the object needs a ShotGun, and has Sniper"},
      {R"("extends": "SHOTGUN_1", "Gun": {"boltCarrier": null})",
       "Simulator: the ShotGun's boltCarrier must be set"},
  };
  // The members get their braces here and are stored under the same name on each pass. The message
  // must start with the file's name and contain the complaint, so other text may stand between the
  // two.
  for (const auto& [members, complaint] : kCases) {
    SCOPED_TRACE(members);
    AddContent("template", "Mistaken", "{" + members + "}");
    EXPECT_THAT(
        [] { Template<>::Named("Mistaken"); },
        testing::ThrowsMessage<ContentError>(testing::AllOf(
            testing::StartsWith("Mistaken.template.json:"), testing::HasSubstr(complaint))));
  }
}

TEST_F(LongGunsTest, ALiftedHandleSettlesOnTheStageThatItShows) {
  SniperBoltCarrier& bolt = SpawnSniperBolt();
  // `held` is the value while the finger is down and `released` the one after it lets go. Lifting
  // from 0 to 0.6 shows stage 2, stays at 0.6 in the hand and drops to 0.5 on release. A lift to
  // 0.625, halfway between 0.5 and 0.75, still counts as stage 2. A rise to 0.88 snaps to 1 at
  // once, but lowering from 1 to 0.9 stays at 0.9 until released. -3 is clamped to 0.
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
    // A handle that comes to rest above 0 still counts as a transition, so the bolt is at rest
    // only in the cases that end at 0.
    EXPECT_EQ(bolt.IsInTransition(), lift.released > 0);
  }
}

TEST_F(LongGunsTest, ABoltIsInTransitionFromTheGrabAndLoweringItsHandleShutsIt) {
  SniperBoltCarrier& bolt = SpawnSniperBolt();
  Run("call test.Load");
  EXPECT_TRUE(bolt.IsInTransition());
  Run("until test:*.IsBusy == false\n wait 0.5");

  bolt.SetUnlockNormalized(1);
  // Leaves the slide open by 0.008 of its travel, a remainder that must not keep the drag below
  // from lowering the handle and loading.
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
  // One character is added per event, so a single comparison covers both the number of events and
  // their order.
  std::string events;
  gun.Fired.Add(&gun, [&] { events += 'f'; });
  gun.ReloadStarted.Add(&gun, [&] { events += '('; });
  gun.ReloadEnded.Add(&gun, [&] { events += ')'; });

  // The bolt must stay partway, between 0.1 and 0.9, for as long as the finger holds it. After the
  // release and a load, one `TriggerStart` held for 3 seconds has to empty the gun without a
  // second pull.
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
  // No frame runs between these calls and the check, so with `reloadClip` null the reload starts
  // and ends within the call. Two calls still give one `()` pair.
  gun.Reload();
  gun.Reload();

  EXPECT_EQ(events, "ffffff()");
  EXPECT_EQ(gun.LiveRounds(), 6);
}

TEST_F(LongGunsTest, AShotgunHiddenDuringItsReloadFinishesItLater) {
  // The weapon is hidden 0.5 seconds into the reload and shown again 0.5 seconds later. The reload
  // must then reach its end and leave the loader inactive.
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
    // The opposite value goes in first, so the final check can tell the last request from the
    // first. With `wanted` true the calls are false, then true: `Interaction()` still reads false
    // during the slide and turns true once it is over. The `Reload` in between is dropped, not
    // queued, so the stage is still `None` after settling.
    gun.SetInteraction(!wanted);
    gun.Reload();
    gun.SetInteraction(wanted);
    EXPECT_FALSE(gun.Interaction());
    Settle();
    EXPECT_EQ(gun.CurrentReloadStage(), RPGGun::ReloadStage::None);
    EXPECT_EQ(gun.LiveRounds(), 0);
    EXPECT_EQ(gun.Interaction(), wanted);
    // Removes this gun before the next pass spawns another, because the scripts find it by the
    // name `test`.
    Destroy(&gun.GetGameObject());
  }
}

TEST_F(LongGunsTest, ARocketStaysInItsLauncherUntilItIsFired) {
  RPGGun& gun = SpawnLauncher();
  auto& simulator = *gun.GetComponent<RPGGunAutoSimulator>();
  Settle();
  // Hides the launcher for 0.1 seconds in the middle of the `StickAndRocket` stage, so the rocket
  // has to reach its seat although the reload was interrupted.
  Run(R"(call test.Reload
         until test:*.CurrentReloadStage == StickAndRocket
         wait 0.3
         set test.active false
         wait 0.1
         set test.active true)");
  Settle();
  // Moving the launcher after loading shows that the rocket travels with it. The seat is read
  // after the move, and the comparison ignores depth.
  gun.GetTransform().SetPosition({3, 2, 0});

  const Ref<Rocket> rocket = Scenes::FindAll<Rocket>().at(0);
  const Vec2 seat(FindObject("showpiece")->GetTransform().Position());
  EXPECT_LT(glm::distance(Vec2(rocket->GetTransform().Position()), seat), 0.01f);
  EXPECT_FALSE(simulator.CanReload());
  EXPECT_FALSE(simulator.CanFire());

  // With the rocket seated the launcher can neither reload nor fire until this extra action has
  // been taken.
  simulator.OtherActions().at(0).Action();
  Run("until test:*.CanFire == true\n call test.FireOnce\n until test:*.LiveRounds == 0");
  // The launcher goes while its rocket is in flight. The rocket must fly on, about 300 units along
  // x in the first second, and be gone 3.1 seconds after this point, when the `Ref` tests false.
  Destroy(&gun.GetGameObject());
  player.Wait(1);
  EXPECT_NEAR(rocket->GetTransform().Position().x, seat.x + 300, 15);
  player.Wait(2.1);
  EXPECT_FALSE(rocket);
}

}  // namespace
