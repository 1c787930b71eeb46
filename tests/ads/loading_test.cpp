/*
 * Checks when ads are requested, in which order, and what follows a failed load. The tests read
 * the list of requested identifiers: the first network tries "-high", "-mid" and "-any" in turn,
 * the second uses the plain format name. Most waiting is done by moving the wall clock.
 */
#include "ads/ads_test.h"

using namespace std::chrono_literals;
using namespace Zentar::Ads;
using testing::ElementsAre;
using testing::IsEmpty;

using AdLoading = AdsTest;

TEST_F(AdLoading, ComesInStagesAndStopsAtTheFirstIdentifierThatLoads) {
  failing = {"app-open-high", "app-open-mid", "rewarded-high"};
  Start();
  // Start has already called Init; a second call must not add requests.
  Ads().Init();
  player.Wait(6);
  // Taking the list out empties it, so the next check sees new requests alone.
  EXPECT_THAT(std::exchange(requests, {}),
              ElementsAre("app-open-high", "app-open-mid", "app-open-any"));
  EXPECT_TRUE(Ads().IsAppOpenAvailable());
  player.Wait(2);
  EXPECT_THAT(std::exchange(requests, {}),
              ElementsAre("banner-high", "interstitial-high", "rewarded-high", "rewarded-mid"));
  player.Wait(1);
  EXPECT_THAT(requests, ElementsAre("interstitial", "rewarded", "banner"));
  EXPECT_FALSE(IsUp("BannerLink")) << "banners load hidden";
}

TEST_F(AdLoading, AFailedLoadIsNotRetriedBeforeItsBackOff) {
  const struct {
    const char* provider;
    size_t index;
    std::string name;
    std::chrono::seconds backOff;
  } cases[] = {{kAdmob, 0, "banner", 40s},
               {kAdmob, 1, "interstitial", 60s},
               {kAdmob, 2, "rewarded", 60s},
               {kAdmob, 3, "app-open", 60s},
               {kIronSource, 0, "interstitial", 30s},
               {kIronSource, 1, "rewarded", 30s},
               {kIronSource, 2, "banner", 30s}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.provider + (" " + test.name));
    failing = {test.name};
    // The plain name fails on the second network and the three tiers on the first, so either
    // provider's load fails completely.
    FailWaterfall(test.name);
    Start();
    Ad& ad = *AdsManager::GetAdsProvider(test.provider)->Ads().at(test.index);
    ASSERT_TRUE(player.WaitUntil([&] { return ad.IsLoading(); }));
    ASSERT_TRUE(player.WaitUntil([&] { return !ad.IsLoading(); }));
    // From here on a load would succeed, so nothing but the back-off can hold it up.
    failing.clear();

    // For the 40 s banner, the call at 39 s must do nothing and the one at 40 s must load.
    Skip(test.backOff - 1s);
    ad.LoadIfCan();
    EXPECT_FALSE(ad.IsLoading() || ad.IsReady());
    Skip(1s);
    ad.LoadIfCan();
    player.Wait(0.5);
    EXPECT_TRUE(ad.IsReady());
  }
}

TEST_F(AdLoading, TheSecondNetworkServesWhatTheFirstCannot) {
  for (const bool admobFails : {false, true}) {
    if (admobFails) {
      for (const char* format : {"banner", "interstitial", "rewarded"}) FailWaterfall(format);
    }
    // Both rounds share one store; the hour takes the second round past the minimum gap since the
    // first round's interstitial.
    Skip(1h);
    StartAndLoad();
    IAdsProvider& serving = *AdsManager::GetAdsProvider(admobFails ? kIronSource : kAdmob);
    Ads().ShowBannerIfCan();
    EXPECT_EQ(Ads().CurrentBanner(), serving.First<BannerAd>());
    EXPECT_TRUE(IsUp("BannerLink"));
    Ads().ShowOrPassInterstitial("");
    EXPECT_TRUE(serving.First<InterstitialAd>()->Showing());
    CloseAd();
    Ads().ShowRewarded(nullptr);
    EXPECT_TRUE(serving.First<RewardedAd>()->Showing());
  }
}

TEST_F(AdLoading, AStaleAppOpenAdIsReplaced) {
  StartAndLoad();
  // The limit is four hours: at 3 h 59 min the ad still counts, a minute later it doesn't and a
  // new one is requested.
  Skip(3h + 59min);
  EXPECT_TRUE(Ads().IsAppOpenAvailable());
  Skip(1min);
  EXPECT_FALSE(Ads().IsAppOpenAvailable());
  player.Wait(0.5);
  EXPECT_THAT(requests, ElementsAre("app-open-high"));
  EXPECT_TRUE(Ads().IsAppOpenAvailable());
}

TEST_F(AdLoading, ABannerOutlivesAFailedRefresh) {
  StartAndLoad();
  Ads().ShowBannerIfCan();
  FailWaterfall("banner");
  // Long enough for one refresh request, whose failure must leave the old banner up.
  player.Wait(61);
  EXPECT_THAT(requests, ElementsAre("banner-high"));
  EXPECT_TRUE(IsUp("BannerLink"));
}

TEST_F(AdLoading, SettingsThatLackAFormatStopInit) {
  AddContent("asset", "AdsSettings", R"({"_androidAdmobSetting": {"adInfos": []}})");
  // Start isn't used here because it calls Init itself, outside the EXPECT_THROW.
  Instantiate(Template<>::Named("AdsManager"));
  EXPECT_THROW(Ads().Init(), ContentError);
  EXPECT_FALSE(Ads().Initialized());
  EXPECT_THAT(Ads().Providers(), IsEmpty());
}
