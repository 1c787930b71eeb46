/*
 * Brings up the AdMob SDK and staggers the first loads of its four formats. The constructor gives
 * each ad its ids and starts the SDK. Only when the SDK reports back does loading begin, with the
 * app-open ad first and the others after a delay.
 */
#include "ads/admob/admob_ads_provider.h"

#include "ads/constants.h"
#include "ads/model/load_delay.h"

namespace Zentar::Ads {

namespace {
// The app-open ad has the network to itself at first: the loading screen is waiting for it.
constexpr float kOtherFormatsDelay = 6;
}  // namespace

// A format without an entry in the settings makes `IdsOf` throw while the members are built, so
// the SDK is not touched in that case.
AdmobAdsProvider::AdmobAdsProvider(const AdmobSetting& setting)
    : _banner(setting.IdsOf(AdsType::Banner), Constants::BannerType, Constants::BannerPosition),
      _interstitial(setting.IdsOf(AdsType::Interstitial)),
      _rewarded(setting.IdsOf(AdsType::Rewarded)),
      _appOpen(setting.IdsOf(AdsType::AppOpen)) {
  Admob::Sdk& sdk = Services::Get<Admob::Sdk>();
  sdk.SetPauseOnBackgroundForIOS(true);
  sdk.SetReportsOnMainThread(false);
  sdk.SetRequestConfiguration(
      {.testDeviceIds = Constants::TEST_DEVICE_IDS, .tagForChildDirectedTreatment = false});
  // Reports are not asked for on the main thread, so the completion only posts, and `StartLoading`
  // runs as posted work.
  sdk.Initialize([this, post = Poster(this)] { post([this] { StartLoading(); }); });
}

void AdmobAdsProvider::StartLoading() {
  _appOpen.LoadIfCan();
  LoadAfter(kOtherFormatsDelay, this, &AdmobAdsProvider::LoadOtherFormats);
}

void AdmobAdsProvider::LoadOtherFormats() {
  _banner.LoadIfCan();
  _interstitial.LoadIfCan();
  _rewarded.LoadIfCan();
}

}  // namespace Zentar::Ads
