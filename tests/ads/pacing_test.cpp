/*
 * Checks how often ads may appear: passes counted per key, minimum gaps in time, and pauses after
 * clicks. The limits are stored, so several tests launch again and expect them to hold. Each limit
 * is tried just before and exactly at its end by moving the wall clock.
 */
#include "ads/ads_test.h"
#include "foundation/saves/pref_manager.h"

using namespace std::chrono_literals;

using AdPacing = AdsTest;

TEST_F(AdPacing, EachKeyLetsItsOwnPassesGoBy) {
  StartAndLoad();
  const struct {
    const char *key, *other;
    int fewest, most;
  } cases[] = {{"BUILD", "BACK", 9, 24}, {"BACK", "BUILD", 4, 6}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.key);
    const int othersPasses = Ads().GetPassInterstitial(test.other);
    std::set<int> drawn;
    for (int round = 0; round < 100; ++round) {
      // Clears the minute between interstitials, leaving the passes as the one thing that holds an
      // ad back.
      Skip(60s);
      const int passes = Ads().GetPassInterstitial(test.key);
      drawn.insert(passes);
      // With 4 passes, four calls show nothing; the fifth shows the ad and a new number is drawn.
      for (int i = 0; i < passes; ++i) Ads().ShowOrPassInterstitial(test.key);
      ASSERT_FALSE(IsUp("CloseAd"));
      Ads().ShowOrPassInterstitial(test.key);
      CloseAd();
    }
    // The set is sorted, so its ends are the smallest and largest numbers drawn in the hundred
    // rounds.
    EXPECT_EQ(*drawn.begin(), test.fewest);
    EXPECT_EQ(*drawn.rbegin(), test.most);
    EXPECT_EQ(Ads().GetPassInterstitial(test.other), othersPasses);
  }
}

TEST_F(AdPacing, InterstitialsKeepAMinuteApartAcrossKeysAndRestarts) {
  StartAndLoad();
  const WallTime shown = host.now;
  Ads().ShowOrPassInterstitial("");
  ASSERT_TRUE(IsUp("CloseAd"));

  StartAndLoad();
  Ads().SetPassInterstitial("BACK", 0);
  // Loading took time, so the clock goes back to the moment of the first ad and the 59 s are
  // exact.
  host.now = shown;
  Skip(59s);
  Ads().ShowOrPassInterstitial("BACK");
  EXPECT_FALSE(IsUp("CloseAd"));
  // The refused call was counted too, from 0 to -1, and a count below zero still lets the ad show
  // a second later.
  EXPECT_EQ(Ads().GetPassInterstitial("BACK"), -1);
  Skip(1s);
  Ads().ShowOrPassInterstitial("BACK");
  EXPECT_TRUE(IsUp("CloseAd"));
}

TEST_F(AdPacing, ARewardedAdPutsOffOnlyTheInterstitialsThatAreNear) {
  StartAndLoad();
  const struct {
    int build, back, buildAfter, backAfter;
  } cases[] = {{11, 3, 11, 3}, {10, 2, 15, 4}};
  for (const auto& test : cases) {
    Ads().SetPassInterstitial("BUILD", test.build);
    Ads().SetPassInterstitial("BACK", test.back);
    Ads().ShowRewarded(nullptr);
    CloseAd();
    EXPECT_EQ(Ads().GetPassInterstitial("BUILD"), test.buildAfter);
    EXPECT_EQ(Ads().GetPassInterstitial("BACK"), test.backAfter);
  }
}

TEST_F(AdPacing, AReturnBringsAnAppOpenAdUnlessItIsTooSoonOrFromALink) {
  StartAndLoad();
  LeaveAndReturn();
  const WallTime shown = host.now;
  CloseAd();
  EXPECT_FALSE(IsUp("BannerLink")) << "there was none before";

  host.now = shown;
  Skip(29s);
  LeaveAndReturn();
  EXPECT_FALSE(IsUp("CloseAd"));
  Skip(1s);
  // Thirty seconds have now passed, so the link alone holds the ad back. The mark serves for one
  // return: the next one below brings the ad and hides the banner.
  AdsManager::SetVisitingMyLinks(true);
  LeaveAndReturn();
  EXPECT_FALSE(IsUp("CloseAd"));

  Ads().ShowBannerIfCan();
  LeaveAndReturn();
  EXPECT_FALSE(IsUp("BannerLink"));
  CloseAd();
  EXPECT_TRUE(IsUp("BannerLink"));
}

TEST_F(AdPacing, AReturnToAnotherAdBringsNoAppOpenAd) {
  StartAndLoad();
  Ads().ShowRewarded(nullptr);
  LeaveAndReturn();
  // The ad is still there to be shown, so the return didn't use it up.
  EXPECT_TRUE(Ads().IsAppOpenAvailable());
}

TEST_F(AdPacing, TheFourthClickPausesBannersForThreeHoursAcrossARestart) {
  for (const char* network : {kAdmob, kIronSource}) {
    SCOPED_TRACE(network);
    StartAndLoad();
    Ads().ShowBannerIfCan(network);
    player.Wait(125);  // A refreshed banner still counts each click once.
    for (int click = 0; click < 4; ++click) {
      Tap("BannerLink");
      player.Step();
    }
    EXPECT_FALSE(IsUp("BannerLink"));

    // The pause must come from the store, as this is a new run.
    StartAndLoad();
    Skip(2h + 59min);
    Ads().ShowBannerIfCan();
    EXPECT_FALSE(IsUp("BannerLink"));
    Skip(1min);
    Ads().ShowBannerIfCan();
    EXPECT_TRUE(IsUp("BannerLink"));
  }
}

TEST_F(AdPacing, ADamagedStoredTimeHoldsNothingUp) {
  // A text that is no number, and the least and greatest 64-bit values.
  for (const char* damage : {"soon", "-9223372036854775808", "9223372036854775807"}) {
    SCOPED_TRACE(damage);
    StartAndLoad();
    for (const char* key : {"LastShowed", "LastShowedAppOpenAd", "MinTimeBannerCanShow"}) {
      PrefManager::SetString(key, damage);
      // Reading the time throws, yet the checks below must treat it as no limit at all.
      EXPECT_THROW(PrefManager::GetTime(key), ContentError);
    }
    EXPECT_TRUE(Ads().IsInterstitialAvailable(""));
    EXPECT_TRUE(Ads().IsAppOpenAvailable());
    Ads().ShowBannerIfCan();
    EXPECT_TRUE(Ads().BannerShowing());
  }
}
