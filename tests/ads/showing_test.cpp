#include <thread>

#include "ads/ads_manager_banner_size.h"
#include "ads/ads_test.h"
#include "engine/input/input.h"
#include "engine/ui/ui_input.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

using AdShowing = AdsTest;

// Also when the network reports the reward twice, or a failure after it.
TEST_F(AdShowing, ARewardedAdReportsEachOutcomeAtMostOnce) {
  using AfterReward = AdFailures::AfterReward;
  // Watching for 5.5 s earns the reward and 4.5 s doesn't; closing early brings no callback at
  // all, while a failed show reports false once.
  const struct {
    bool showFails;
    double watched;
    std::vector<bool> results;
    AfterReward afterReward = AfterReward::Nothing;
  } cases[] = {{false, 5.5, {true}},
               {false, 4.5, {}},
               {true, 0.5, {false}},
               {false, 5.5, {true}, AfterReward::Reward},
               {false, 5.5, {true}, AfterReward::Failure}};
  StartAndLoad();
  for (const char* network : {kAdmob, kIronSource}) {
    for (const auto& test : cases) {
      SCOPED_TRACE(testing::Message() << network << " case " << &test - cases);
      AdmobFailures().show = IronSourceFailures().show = test.showFails;
      AdmobFailures().afterReward = IronSourceFailures().afterReward = test.afterReward;
      std::vector<bool> results;
      Ads().ShowRewarded([&](bool rewarded) { results.push_back(rewarded); }, network);
      player.Wait(test.watched);
      // A show that failed leaves nothing on screen to close.
      if (!test.showFails) CloseAd();
      // Time for a late second report, which must not add a result, and for the next ad to load,
      // which the following case needs.
      player.Wait(6);
      EXPECT_EQ(results, test.results);
      EXPECT_FALSE(Ads().IsFullScreenAdShowing());
      EXPECT_TRUE(Ads().IsRewardedAvailable(network));
    }
  }
}

TEST_F(AdShowing, WithoutARewardedAdNothingHappens) {
  // The tiers belong to the first network and the plain name below to the second, so neither has
  // an ad.
  FailWaterfall("rewarded");
  failing.insert("rewarded");
  StartAndLoad();
  // One pass is near enough for a shown rewarded ad to put it off, so a count that stays at 1
  // proves that none was counted as shown.
  Ads().SetPassInterstitial("BACK", 1);
  Ads().ShowRewarded([](bool) { ADD_FAILURE(); });
  player.Wait(1);
  EXPECT_EQ(Ads().GetPassInterstitial("BACK"), 1);
}

TEST_F(AdShowing, AFailedShowBlocksNothingAndBringsTheBannerBack) {
  StartAndLoad();
  AdmobFailures().show = IronSourceFailures().show = true;
  for (const char* network : {kAdmob, kIronSource}) {
    // Keeps the minute between interstitials from being the reason that nothing shows.
    Skip(60s);
    Ads().ShowOrPassInterstitial("", network);
    player.Wait(0.5);
    EXPECT_FALSE(Ads().IsFullScreenAdShowing()) << network;
  }
  Ads().ShowBannerIfCan();
  Ads().ShowAppOpenIfCan();
  // The banner is hidden as soon as the show is tried and comes back once the failure is reported.
  EXPECT_FALSE(IsUp("BannerLink"));
  player.Wait(0.5);
  EXPECT_FALSE(Ads().IsFullScreenAdShowing());
  EXPECT_TRUE(IsUp("BannerLink"));
}

TEST_F(AdShowing, AFullScreenAdKeepsAllInputFromTheGame) {
  StartAndLoad();
  bool gameSawInput = false;
  player.afterFrame = [&] {
    // Gathers over all frames, so input that slips through in a single one is enough to fail the
    // test.
    gameSawInput |= Input::KeyHeld(Key::Escape) || Input::PointerHeld() || Input::PointerReleased();
  };
  Ads().ShowOrPassInterstitial("");
  player.HitKey(Key::Escape);
  Tap("5,5");
  EXPECT_NE(Ui::AreaAt({5, 5}), nullptr);
  CloseAd();
  EXPECT_FALSE(gameSawInput);
  // The same key must reach the game now, or the check above would prove nothing.
  player.HitKey(Key::Escape);
  EXPECT_TRUE(gameSawInput);
}

TEST_F(AdShowing, TheBannerSpaceTakesTheBannersSizeOnceOneHasLoaded) {
  Start();
  Instantiate(Template<>::Named("AdsManagerBannerSize"));
  // No banner has loaded by now; the first arrives within the next second.
  player.Wait(6);
  EXPECT_FALSE(IsUp("bannerSpace"));
  player.Wait(1);
  ASSERT_TRUE(IsUp("bannerSpace"));
  const Vec2 size = FindObject("bannerSpace")->GetComponent<RectTransform>()->Size();
  EXPECT_NEAR(size.x, 768 + 8, 0.01);
  EXPECT_NEAR(size.y, 120 + 4, 0.01);
}

// Also the test to run under ThreadSanitizer.
TEST_F(AdShowing, ThreadedReportsReachTheGameOnTheMainThread) {
  host.threads = true;
  // The first identifier of each fails, so a report from another thread has to start the next
  // request.
  failing = {"banner-high", "rewarded-high"};
  const auto soon = [this](const std::function<bool()>& condition) {
    // Simulated frames pass faster than real time; the sleep gives the other threads a chance to
    // report.
    player.afterFrame = [] { std::this_thread::sleep_for(100us); };
    return player.WaitUntil(condition, 600);
  };
  const auto closeAd = [&] {
    // Read the flags while the opening report runs: the next tap's locks would hide a race.
    for (int frame = 0; frame < 30; ++frame) {
      EXPECT_TRUE(Ads().IsFullScreenAdShowing());
      player.Step();
    }
    Tap("AdLink");
    Tap("CloseAd");
    return soon([] { return !Ads().IsFullScreenAdShowing(); });
  };
  Start();
  // Atomic, because another thread writes it while this one polls.
  std::atomic<std::thread::id> reporter;
  Services::Get<Admob::Sdk>().Initialize([&] { reporter = std::this_thread::get_id(); });
  ASSERT_TRUE(soon([&] { return reporter.load() != std::thread::id(); }));
  // Shows that the network really reports from another thread, without which the rest would prove
  // nothing.
  EXPECT_NE(reporter.load(), std::this_thread::get_id());

  ASSERT_TRUE(soon([] { return Ads().IsAppOpenAvailable(); }));
  Ads().ShowAppOpenIfCan();
  ASSERT_TRUE(closeAd());
  ASSERT_TRUE(soon([] { return Ads().IsInterstitialAvailable("", kAdmob); }));
  Ads().ShowOrPassInterstitial("");
  ASSERT_TRUE(closeAd());

  // A plain vector without a lock, since the callbacks are expected on the main thread.
  std::vector<std::thread::id> callers;
  // The failure comes first, so the second round needs a freshly loaded ad, and that one stays
  // open for closeAd after the loop.
  for (const bool showFails : {true, false}) {
    AdmobFailures().show = showFails;
    ASSERT_TRUE(soon([] { return Ads().IsRewardedAvailable(kAdmob); }));
    callers.clear();
    Ads().ShowRewarded([&](bool) { callers.push_back(std::this_thread::get_id()); });
    ASSERT_TRUE(soon([&] { return !callers.empty(); }));
    // Matches exactly one call, made on this thread.
    EXPECT_THAT(callers, ElementsAre(std::this_thread::get_id()));
  }
  ASSERT_TRUE(closeAd());

  ASSERT_TRUE(soon([] { return Ads().AdsOf<Zentar::Ads::BannerAd>().front()->IsLoaded(); }));
  Ads().ShowBannerIfCan();
  // The fourth click pauses banners, here with the clicks reported from other threads.
  for (int click = 0; click < 4; ++click) Tap("BannerLink");
  ASSERT_TRUE(soon([] { return !Ads().BannerShowing(); }));

  // The run ends with reports still on their way.
  ASSERT_TRUE(soon([] { return Ads().IsRewardedAvailable(kAdmob); }));
  Ads().ShowRewarded(nullptr);
  // Tears the game down with the ad still open; a report that arrives late must not reach what is
  // gone.
  engine.reset();
}
