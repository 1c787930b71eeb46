#pragma once

#include <vector>

#include "ads/model/ad.h"
#include "ads/showers/ads_shower.h"
#include "foundation/utilities/date_time.h"

namespace Zentar::Ads {

/// Keeps app-open ads half a minute apart, and stale ones off the screen.
class AppOpenAdsShower : public AdsShower {
 public:
  Event<AppOpenAd*> BeforeAdsShow;

  bool CanShow(const std::vector<AppOpenAd*>& ads) const;
  void ShowIfCan(AppOpenAd& ad);
  DateTime LastShowed() const;
};

}  // namespace Zentar::Ads
