/*
 * Tracks the one banner on screen and listens to its clicks and loads. Each change of banner or
 * content is posted to the shared `Updated` event, and enough clicks hide the banner and store the
 * time at which banners may return.
 */
#include "ads/showers/banner_ads_shower.h"

#include "engine/main_thread.h"
#include "engine/shared.h"
#include "foundation/saves/pref_manager.h"

namespace Zentar::Ads {

namespace {

constexpr const char* kPauseEndKey = "MinTimeBannerCanShow";
constexpr int kClicksBeforePause = 4;
constexpr std::chrono::hours kPause{3};

struct UpdatedEvent : Event<BannerAd*> {};

}  // namespace

Event<BannerAd*>& BannerAdsShower::Updated() { return Shared<UpdatedEvent>(); }

void BannerAdsShower::Show(IAdsProvider* provider) {
  if (!provider || _currentBanner || DateTime::Now() < MinTimeBannerCanShow()) return;
  BannerAd* banner = provider->First<BannerAd>();
  banner->SetShowing(true);
  SetCurrentBanner(banner);
}

void BannerAdsShower::Hide() {
  if (!_currentBanner) return;
  _currentBanner->SetShowing(false);
  SetCurrentBanner(nullptr);
}

DateTime BannerAdsShower::MinTimeBannerCanShow() const {
  return PrefManager::GetTimeOrReset(kPauseEndKey);
}

void BannerAdsShower::SetCurrentBanner(BannerAd* banner) {
  // The old banner is let go first, so its later clicks and loads no longer count here.
  if (_currentBanner) {
    _currentBanner->Clicked.Remove(this);
    _currentBanner->Loaded.Remove(this);
  }
  _currentBanner = banner;
  if (banner) {
    banner->Clicked.Add(this, [this](BannerAd*) { OnClicked(); });
    banner->Loaded.Add(this, &BannerAdsShower::PostUpdated);
  }
  PostUpdated(banner);
}

void BannerAdsShower::PostUpdated(BannerAd* banner) {
  MainThread::Post([banner = Ref<BannerAd>(banner)] { Updated().Raise(banner); });
}

void BannerAdsShower::OnClicked() {
  // Clicks one to three only count. A fourth at 10:00 stores 13:00 as the end of the pause. The
  // count is kept in memory and survives `Hide`, so clicks add up across shows; the stored pause
  // also survives a restart.
  if (++_bannerClickCount < kClicksBeforePause) return;
  PrefManager::SetTime(kPauseEndKey, DateTime::Now() + kPause);
  Hide();
  _bannerClickCount = 0;
}

}  // namespace Zentar::Ads
