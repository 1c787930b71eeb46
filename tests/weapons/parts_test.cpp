/*
 * Works one moving part of a gun at a time and checks its effect on the others: slide and hammer,
 * pull and trigger blade, selector, folding piece and stock. Guns are put up with `Show` and
 * addressed as `weapon` in the scripts. Angles are read from the transforms, so they show what is
 * drawn and not just what a controller reports.
 */
#include <gmock/gmock.h>

#include "engine/errors.h"
#include "engine/scene/scenes.h"
#include "support/stand_test.h"
#include "weapons/guns/gun.h"
#include "weapons/parts/handle.h"

namespace {

using testing::ElementsAre;
using Mode = SafetySwitch::SafetyMode;

class PartsTest : public StandTest {
 protected:
  // `Quat(1, 0, 0, 0)` is the identity, with w first, so this is the part's turn away from its
  // unrotated local pose, whatever its parents do.
  static float TurnOf(const std::string& path) {
    return AngleBetween(FindObject(path)->GetTransform().LocalRotation(), Quat(1, 0, 0, 0));
  }
};

TEST_F(PartsTest, APistolsHammerIsCockedByTheSlideAndFallsBeforeTheShot) {
  constexpr float kCocked = 70;
  Gun& gun = Show("TOLV_2");

  // It follows a slide without a round both ways.
  Run("press bolt-carrier/bolt\n move -25 0 0.1");
  // The margin of 5 at both ends proves that the hammer is caught between rest and cocked while
  // the slide is held partway.
  EXPECT_THAT(TurnOf("pivot/hammer"), testing::AllOf(testing::Gt(5), testing::Lt(kCocked - 5)));
  Run("include weapons/finger/let_go.steps");
  EXPECT_NEAR(TurnOf("pivot/hammer"), 0, 0.1);

  Run("include weapons/finger/rack.steps bolt-carrier/bolt");
  EXPECT_NEAR(TurnOf("pivot/hammer"), kCocked, 0.1);

  // The slide is already on its way when `Fired` is raised, so look at the frame before that.
  bool fired = false;
  gun.Fired.Add(&gun, [&] { fired = true; });
  float beforeShot = kCocked;
  Run("call weapon.TriggerStart");
  // Runs at most 20 steps of 0.01 seconds. The angle is read before each step, so the loop ends
  // with the value from just ahead of the step that fired. It must be under 70 / 3, about 23.
  for (int frame = 0; frame < 20 && !fired; ++frame) {
    beforeShot = TurnOf("pivot/hammer");
    Step(1, 0.01f);
  }
  EXPECT_TRUE(fired);
  EXPECT_LT(beforeShot, kCocked / 3);

  Run("include weapons/simulator/let_go.steps");
  EXPECT_NEAR(TurnOf("pivot/hammer"), kCocked, 0.1);
}

TEST_F(PartsTest, ATriggersBladeSwingsHomeInTheFirstHalfOfThePull) {
  TriggerController& trigger = *Show("TOLV_1").GetTriggerController();
  // Setting the pull by hand is refused until `SetLockTransition(true)` has been called.
  EXPECT_THROW(trigger.SetNormalized(0.5f), InvalidOperation);

  std::vector<bool> crossings;
  trigger.ActivateStateChanged.Add(&trigger, [&](bool active) { crossings.push_back(active); });
  trigger.SetLockTransition(true);
  // The blade turns in proportion up to half of the pull, 7 at 0.25 and 14 at 0.5, and then stays
  // at 14. A pull of 2 gives no more than a pull of 1.
  for (const auto& [pull, turn] : {std::pair{0.25f, 7}, {0.5f, 14}, {1.f, 14}, {2.f, 14}}) {
    trigger.SetNormalized(pull);
    EXPECT_NEAR(TurnOf("trigger/blade"), turn, 0.1) << pull;
  }
  trigger.SetLockTransition(false);
  Run("until weapon:*.IsInTransition == false\n expect sound:TOLV_1_TriggerPull == 1");
  EXPECT_NEAR(TurnOf("trigger/blade"), 0, 0.1);
  // Four pulls and one return report one change each way, not one per call.
  EXPECT_THAT(crossings, ElementsAre(true, false));
}

TEST_F(PartsTest, TwoTapsInOneSwingAreOneStepAndAReportingSelectorGoesToAndFro) {
  SafetySwitch& selector = *Show("RIFLE_1").GetSafetySwitch();
  // The second call arrives during the swing and is ignored. The mode changes when the swing ends,
  // so it still reads `Continues` here and moves on by one step, to `Single`.
  selector.MoveToNextMode();
  selector.MoveToNextMode();
  EXPECT_EQ(selector.CurrentSafetyMode(), Mode::Continues);
  player.Wait(0.5);
  EXPECT_EQ(selector.CurrentSafetyMode(), Mode::Single);

  std::vector<Mode> modes;
  for (int step = 0; step < 3; ++step) {
    selector.MoveToNextMode([&](Mode mode) { modes.push_back(mode); });
    player.Wait(0.5);
  }
  EXPECT_THAT(modes, ElementsAre(Mode::Lock, Mode::Continues, Mode::Single));

  // Having been told of `Single`, it turns back at `Continues`.
  selector.SetMode(Mode::Continues);
  player.Wait(0.5);
  Run("include weapons/finger/switch.steps Lock");
}

TEST_F(PartsTest, AFoldedPieceBlocksTheTriggerAndIgnoresATapWhileItSwings) {
  const TriggerController& trigger = *Show("SMG_1").GetTriggerController();
  // If the second tap counted, the piece would swing back and the trigger would be free again.
  Run("set pivot/stock:SimpleAnimHandle._blockTrigger true\n tap pivot/stock\n tap pivot/stock");
  player.Wait(0.5);
  EXPECT_FALSE(trigger.EnableInteraction());
  Run("tap pivot/stock");
  EXPECT_TRUE(trigger.EnableInteraction());
}

TEST_F(PartsTest, AGroupSpeaksForItsActiveVariantOnly) {
  Gun& gun = Show("RIFLE_2");
  Handle& spare = *FindObject("stocks/stock-heavy")->GetComponent<Handle>();
  EXPECT_THROW(spare.SetNormalized(1), InvalidOperation);

  // The spare refuses to move while inactive. Once it replaces the other stock it still waits for
  // the gun's `SetInteraction(true)`, and from then on its movement puts the whole gun in
  // transition.
  Run("set stocks/stock.active false\n set stocks/stock-heavy.active true\n wait 0.1");
  EXPECT_FALSE(spare.EnableInteraction());
  gun.SetInteraction(true);
  Run("press stock-heavy/slide\n move -35 0 0.2");
  EXPECT_TRUE(gun.IsInTransition());
  EXPECT_GT(spare.Normalized(), 0);
}

}  // namespace
