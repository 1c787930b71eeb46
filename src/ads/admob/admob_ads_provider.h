/*
 * Declares the AdMob provider, which holds its ads by value and hands out raw pointers to them
 * that are valid only while the provider lives.
 */
#pragma once

#include "ads/admob/admob_app_open_ad_ad.h"
#include "ads/admob/admob_banner_ad.h"
#include "ads/admob/admob_interstitial_ad.h"
#include "ads/admob/admob_rewarded_ad.h"
#include "ads/ads_settings.h"
#include "ads/model/ads_provider.h"

namespace Zentar::Ads {

/// Starts the AdMob SDK and owns its four ads.
class AdmobAdsProvider : public IAdsProvider, public Tracked {
 public:
  explicit AdmobAdsProvider(const AdmobSetting& setting);

  std::vector<Ad*> Ads() override { return {&_banner, &_interstitial, &_rewarded, &_appOpen}; }

 private:
  // Runs once the SDK has started, and schedules `LoadOtherFormats`.
  void StartLoading();
  void LoadOtherFormats();

  AdmobBannerAd _banner;
  AdmobInterstitialAd _interstitial;
  AdmobRewardedAd _rewarded;
  AdmobAppOpenAdAd _appOpen;
};

}  // namespace Zentar::Ads
