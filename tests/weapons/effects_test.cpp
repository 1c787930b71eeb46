/*
 * Checks two effects over time: a colour pulse that fades by itself, and slow motion that holds
 * until it is released.
 */
#include "engine/game_time.h"
#include "support/game_test.h"
#include "weapons/effects/special_effects_manager.h"

namespace {

TEST_F(GameTest, AChromaticPulsePeaksAtItsPowerAndDiesAway) {
  player.Launch("Empty");
  SpecialEffectsManager::Instance()->ChromaticEffect(0.5f);
  player.Wait(0.2);
  EXPECT_NEAR(PostProcessVolume::CurrentChromaticAberration(), 0.5f, 0.02f);
  // After 0.95 seconds in all the pulse must be exactly zero, with no remainder left.
  player.Wait(0.75);
  EXPECT_EQ(PostProcessVolume::CurrentChromaticAberration(), 0);
}

TEST_F(GameTest, SlowMotionLastsFromPressToRelease) {
  Spawn(R"({"InstantSlow": {}})");
  // Two seconds let the change of speed settle before the scale is read.
  Run("call test.InstantDown\n wait 2");
  EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
  Run("call test.InstantUp\n wait 2");
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

}  // namespace
