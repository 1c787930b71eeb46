/*
 * Keeps an ad to one load at a time, with none before a failure's back-off is over.
 */
#include "ads/model/ad.h"

namespace Zentar::Ads {

namespace {
constexpr std::chrono::hours kAppOpenLife{4};
}

void Ad::LoadIfCan() {
  if (IsReady() || _isLoading || DateTime::Now() < _nextLoadableTime) return;
  _isLoading = true;
  StartLoad();
}

void Ad::LoadFailed(std::chrono::seconds backOff) {
  _isLoading = false;
  // A failure at 12:00:00 with a back-off of 30 seconds blocks loads until 12:00:30.
  _nextLoadableTime = DateTime::Now() + backOff;
}

void BannerAd::SetShowing(bool showing) {
  _showing = showing;
  if (IsLoaded()) {
    ApplyShowing();
  } else {
    LoadIfCan();
  }
}

bool AppOpenAd::IsFresh() const { return DateTime::Now() < LoadedTime() + kAppOpenLife; }

}  // namespace Zentar::Ads
