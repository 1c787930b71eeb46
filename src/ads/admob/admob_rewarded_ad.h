#pragma once

#include "ads/admob/admob_full_screen_ad.h"

namespace Zentar::Ads {

/// AdMob's rewarded ad.
class AdmobRewardedAd : public AdmobFullScreenAd<RewardedAd, RewardedLoader> {
 public:
  using AdmobFullScreenAd::AdmobFullScreenAd;

  bool Showing() const override { return *_showing; }
  /// Never calls `completed` when no ad is ready.
  void Show(RewardCallback completed) override;

 private:
  Admob::FullScreenAd::Reports MakeReports() override;
  /// For the SDK's thread: posts the result of the show, and then the next load.
  Callback MakeResultReport(bool rewarded);

  SharedFlag _showing = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Zentar::Ads
