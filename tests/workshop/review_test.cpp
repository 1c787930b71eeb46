/*
 * Tests when a review prompt falls due and when it uses up a constraint. The fixture spawns a
 * reviewer and a calculator with two constraints, and installs a store that counts requests and
 * launches and can be told to fail. Time passes by waiting, in front or in the background, and by
 * moving the host's date.
 */
#include "services/review/review_stand_in.h"
#include "services/services.h"
#include "shell/review/reviewer.h"
#include "support/game_test.h"
#include "workshop/review/review_match_calculator.h"

namespace {

using Calculator = ReviewMatchCalculator;

class ReviewTest : public GameTest {
 protected:
  ReviewTest() {
    Spawn(R"({"Reviewer": {}})");
    Spawn(R"({"ReviewMatchCalculator": {"_constraints": [
      {"minGunOpened": 2, "minRandomCamoCount": 3, "minGameTime": 1}, {"minGameTime": 300}]}})");
  }

  void MeetTheFirstConstraint() {
    Calculator::SetGunOpenCount(2);
    Calculator::SetRandomCamoCount(3);
    player.Wait(1.1);
  }
  static bool Try() {
    return ReviewMatchCalculatorExtensions::TryShowAppReview(*Calculator::Instance());
  }

  // Member initialisers run before the constructor's body, so the store is in place before the
  // reviewer is spawned.
  ReviewStandIn& store = Services::Install<IReviewService, ReviewStandIn>();
};

TEST_F(ReviewTest, APromptWaitsForTheTimeAndForBothCounters) {
  const struct {
    int guns, skins;
    float wait;
    bool due;
  } cases[] = {{2, 3, 0.5f, false}, {1, 3, 0.6f, false}, {2, 2, 0, false}, {2, 3, 0, true}};
  // The waits add up over the rows. After 0.5 s it is too early; at 1.1 s first a gun and then a
  // skin is lacking, and the last row needs no further wait.
  for (const auto& each : cases) {
    Calculator::SetGunOpenCount(each.guns);
    Calculator::SetRandomCamoCount(each.skins);
    player.Wait(each.wait);
    EXPECT_EQ(Calculator::Instance()->CanShow(), each.due) << &each - cases;
  }
}

TEST_F(ReviewTest, SlowFramesCountInFull) {
  Calculator::SetGunOpenCount(2);
  Calculator::SetRandomCamoCount(3);
  // Frames of a quarter of a second, of which the game's own clock counts 0.1 s each.
  player.frameRate = 4;
  // Three frames make 0.75 s, which is too short. Two more make 1.25 s, where the game's own clock
  // would have counted only 0.5 s.
  player.Wait(0.75);
  EXPECT_FALSE(Calculator::Instance()->CanShow());
  player.Wait(0.5);
  EXPECT_TRUE(Calculator::Instance()->CanShow());
}

TEST_F(ReviewTest, TimeInTheBackgroundCountsButNotTheFirstFiveMinutes) {
  // Starts at the second constraint, which asks for 300 s and nothing else. The two spells of 299
  // s and 1 s have to be added up to reach it.
  Calculator::SetNextConstraint(1);
  player.SetInBackground(true);
  player.Wait(299);
  player.SetInBackground(false);
  EXPECT_FALSE(Calculator::Instance()->CanShow());
  player.SetInBackground(true);
  player.Wait(1);
  player.SetInBackground(false);
  EXPECT_TRUE(Calculator::Instance()->CanShow());
}

TEST_F(ReviewTest, PromptsLieMoreThanThirtyDaysApartAndEndWithTheList) {
  MeetTheFirstConstraint();
  EXPECT_TRUE(Try());
  // Exactly thirty days is still too soon; one second more is enough.
  host.now.sinceUnixEpoch += std::chrono::hours(24 * 30);
  EXPECT_FALSE(Try());
  host.now.sinceUnixEpoch += std::chrono::seconds(1);
  EXPECT_TRUE(Try());
  // Both constraints are used up by now, so even a year's wait brings no third prompt.
  host.now.sinceUnixEpoch += std::chrono::hours(24 * 365);
  EXPECT_FALSE(Try());
  EXPECT_EQ(store.requests, 2);
  EXPECT_EQ(store.launches, 2);
}

TEST_F(ReviewTest, AFailedRequestStaysDueButAFailedLaunchCounts) {
  MeetTheFirstConstraint();
  store.requestError = "offline";
  // True here means that a prompt was attempted, not that it was shown.
  EXPECT_TRUE(Try());
  EXPECT_EQ(store.launches, 0);
  EXPECT_EQ(Calculator::NextConstraint(), 0);
  Run("expect host:link == none");

  Reviewer::Instance()->StartRoutine(Reviewer::Instance()->InitReview(true));
  Run("expect host:link contains ?id=com.talven.dryfire");

  store.requestError.reset();
  store.launchError = "busy";
  // The date has not moved since the failed request, so that request cannot have started the
  // thirty days.
  EXPECT_TRUE(Try());
  EXPECT_EQ(Calculator::NextConstraint(), 1);
}

}  // namespace
