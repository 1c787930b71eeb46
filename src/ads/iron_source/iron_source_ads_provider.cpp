/*
 * Starts the SDK on construction and, eight seconds later, the first load of each ad. The delay is
 * a fixed time and does not wait for the completion event, which only turns on network tracking.
 */
#include "ads/iron_source/iron_source_ads_provider.h"

#include "ads/model/load_delay.h"
#include "foundation/utilities/debugger.h"
#include "services/services.h"

namespace Zentar::Ads {

namespace {
constexpr float kFirstLoadDelay = 8;
}

IronSourceAdsProvider::IronSourceAdsProvider(const IronSourceSetting& setting)
    : _sdk(Services::Get<IronSource::Sdk>()),
      _interstitial(_sdk.Interstitial()),
      _rewarded(_sdk.RewardedVideo()),
      _banner(_sdk.Banner()) {
  // Added before `Init`, so that a completion reported during that call is heard as well.
  _sdk.InitializationCompleted.Add(this, &IronSourceAdsProvider::OnInitializationCompleted);
  _sdk.Init(setting.id);

  LoadAfter(kFirstLoadDelay, this, &IronSourceAdsProvider::StartLoading);
}

void IronSourceAdsProvider::OnInitializationCompleted() {
  Debugger::Log(" IronSource onSdkInitializationCompletedEvent Iron Source Completed!");
  _sdk.SetTrackNetworkState(true);
}

void IronSourceAdsProvider::StartLoading() {
  // Set before the loop, in which the rewarded ad asks for its own load.
  _sdk.SetManualLoadRewardedVideo(true);
  for (Ad* ad : Ads()) ad->LoadIfCan();
}

}  // namespace Zentar::Ads
