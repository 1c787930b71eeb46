/*
 * Spaces app-open ads by a stored time. `CanShow` checks the spacing and the ad's age, while
 * `ShowIfCan` asks only the ad itself.
 */
#include "ads/showers/app_open_ads_shower.h"

#include <algorithm>

#include "foundation/saves/pref_manager.h"

namespace Zentar::Ads {

namespace {
constexpr const char* kLastShowedKey = "LastShowedAppOpenAd";
constexpr std::chrono::seconds kSpacing{30};
}  // namespace

bool AppOpenAdsShower::CanShow(const std::vector<AppOpenAd*>& ads) const {
  if (DateTime::Now() - LastShowed() < kSpacing) return false;
  // Stops at the first ad that fits, so later ads are not asked and start no load from `CanShow`.
  return std::any_of(ads.begin(), ads.end(),
                     [](AppOpenAd* ad) { return ad->CanShow() && ad->IsFresh(); });
}

void AppOpenAdsShower::ShowIfCan(AppOpenAd& ad) {
  if (!ad.CanShow()) return;
  BeforeAdsShow.Raise(&ad);
  ad.Show();
  PrefManager::SetTime(kLastShowedKey, DateTime::Now());
}

DateTime AppOpenAdsShower::LastShowed() const {
  return PrefManager::GetTimeOrReset(kLastShowedKey);
}

}  // namespace Zentar::Ads
