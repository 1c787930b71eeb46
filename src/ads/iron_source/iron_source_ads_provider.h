/*
 * Declares the provider that joins the SDK's start to the loading of its interstitial, rewarded
 * and banner ads.
 */
#pragma once

#include "ads/ads_settings.h"
#include "ads/iron_source/iron_source_ads.h"
#include "ads/model/ads_provider.h"

namespace Zentar::Ads {

/// Starts the ironSource SDK and owns its three ads.
class IronSourceAdsProvider : public IAdsProvider, public Tracked {
 public:
  explicit IronSourceAdsProvider(const IronSourceSetting& setting);

  std::vector<Ad*> Ads() override { return {&_interstitial, &_rewarded, &_banner}; }

 private:
  void OnInitializationCompleted();
  void StartLoading();

  // Must stay above the ads: members are initialised in declaration order, and each ad takes its
  // slot from here.
  IronSource::Sdk& _sdk;
  IronSourceInterstitialAd _interstitial;
  IronSourceRewardedAd _rewarded;
  IronSourceBannerAd _banner;
};

}  // namespace Zentar::Ads
