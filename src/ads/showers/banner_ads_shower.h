#pragma once

#include "ads/model/ads_provider.h"
#include "ads/showers/ads_shower.h"
#include "foundation/utilities/date_time.h"

namespace Zentar::Ads {

/// Keeps at most one banner on screen, and pauses banners for a player who keeps clicking them.
class BannerAdsShower : public AdsShower {
 public:
  /// Raised, a frame later, when the current banner changes (null for none) or loads new content.
  static Event<BannerAd*>& Updated();

  void Show(IAdsProvider* provider);
  void Hide();
  BannerAd* CurrentBanner() const { return _currentBanner; }
  DateTime MinTimeBannerCanShow() const;

 private:
  void SetCurrentBanner(BannerAd* banner);
  void PostUpdated(BannerAd* banner);
  void OnClicked();

  Ref<BannerAd> _currentBanner;
  int _bannerClickCount = 0;
};

}  // namespace Zentar::Ads
