/*
 * Declares the interstitial, whose showing state is a flag shared with its reports, so a late
 * report can still write it after the ad is gone.
 */
#pragma once

#include "ads/admob/admob_full_screen_ad.h"

namespace Zentar::Ads {

/// AdMob's interstitial.
class AdmobInterstitialAd : public AdmobFullScreenAd<InterstitialAd, InterstitialLoader> {
 public:
  using AdmobFullScreenAd::AdmobFullScreenAd;

  bool Showing() const override { return *_showing; }
  void Show() override;

 private:
  Admob::FullScreenAd::Reports MakeReports() override;

  SharedFlag _showing = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Zentar::Ads
