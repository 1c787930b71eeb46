/*
 * Picks a network for each ad request and hands the request to that network's ad or to the shower
 * of the format. The providers stand in priority order, AdMob before IronSource, and until `Init`
 * has filled the list a lookup finds none. A single atomic flag, `visitingMyLinks`, is shared with
 * the SDKs' threads: ad reports raise it when the player leaves through an ad, and the next return
 * to the game uses it up instead of showing an app-open ad.
 */
#include "ads/ads_manager.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <fmt/core.h>

#include "ads/admob/admob_ads_provider.h"
#include "ads/iron_source/iron_source_ads_provider.h"
#include "engine/application.h"
#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "foundation/utilities/debugger.h"

namespace Zentar::Ads {

namespace {

// Not a `Shared` value, because an SDK's thread writes it.
std::atomic<bool> visitingMyLinks = false;

/// A player who watches an ad by choice is spared the interstitial that was coming.
struct Reprieve {
  // Applies while the count for the key is at or below `atMost`, and then sets it to `raisedTo`. A
  // BUILD count of 10 becomes 15 and one of 11 is left alone; a BACK count of 2 becomes 4 and one
  // of 3 stays.
  const char* key;
  int atMost;
  int raisedTo;
};
constexpr Reprieve kReprieves[] = {{"BUILD", 10, 15}, {"BACK", 2, 4}};

// More than a query: an AdMob full-screen ad that is not ready answers false and asks for a load,
// so even a check for availability can start one.
template <class Format>
bool CanShow(IAdsProvider& provider, const AdsProviderSettings&) {
  Format* ad = provider.First<Format>();
  return ad && ad->CanShow();
}

bool HasLoadedBanner(IAdsProvider& provider, const AdsProviderSettings&) {
  const BannerAd* banner = provider.First<BannerAd>();
  return banner && banner->IsLoaded();
}

}  // namespace

bool AdsManager::VisitingMyLinks() { return visitingMyLinks; }

void AdsManager::SetVisitingMyLinks(bool visiting) { visitingMyLinks = visiting; }

IAdsProvider* AdsManager::GetAdsProvider(const std::string& providerId,
                                         const Condition& condition) {
  if (!Instance()) return nullptr;
  for (const auto& [provider, settings] : Instance()->_providerVsSettings) {
    if (!providerId.empty() && settings->Id() != providerId) continue;
    // The search stops at the first match, so the condition does not run for networks further
    // down, nor does any load that it would start.
    if (!condition || condition(*provider, *settings)) return provider.get();
  }
  return nullptr;
}

void AdsManager::Init() {
  if (_initialized) return;
  // The list below keeps pointers into this asset, so the member has to hold it for as long as
  // they are in use.
  _settings = AdsSettings::Default();
  const AdmobSetting& admob = _settings->AndroidAdmobSetting();
  _providerVsSettings.push_back({std::make_unique<AdmobAdsProvider>(admob), &admob});
  const IronSourceSetting& ironSource = _settings->AndroidIronSourceSetting();
  _providerVsSettings.push_back({std::make_unique<IronSourceAdsProvider>(ironSource), &ironSource});
  _interstitialAdsShower.DrawPasses();
  _initialized = true;
  // Has to come after both providers are in the list, because it subscribes to the ads that they
  // own.
  InitAppOpen();
}

void AdsManager::InitAppOpen() {
  for (BannerAd* banner : AdsOf<BannerAd>()) {
    banner->Clicked.Add(this, [](BannerAd*) { SetVisitingMyLinks(true); });
  }
  _appOpenAdsShower.BeforeAdsShow.Add(this, [this](AppOpenAd*) {
    // Read before the banner is hidden, so that it records what the player saw.
    _hasBannerShowBeforeAppOpen = BannerShowing();
    HideBanner();
  });
  for (AppOpenAd* ad : AdsOf<AppOpenAd>()) {
    ad->ShowStateChanged.Add(this, [this](AppOpenAd*, bool showing) {
      // The exchange clears the note, so an app-open show brings the banner back at most once, and
      // not at all if none was up before.
      if (!showing && std::exchange(_hasBannerShowBeforeAppOpen, false)) ShowBannerIfCan();
    });
  }
}

std::vector<IAdsProvider*> AdsManager::Providers() const {
  std::vector<IAdsProvider*> providers;
  for (const Network& network : _providerVsSettings) providers.push_back(network.provider.get());
  return providers;
}

bool AdsManager::IsFullScreenAdShowing() const {
  const std::vector<IFullScreenAd*> ads = AdsOf<IFullScreenAd>();
  return std::any_of(ads.begin(), ads.end(), [](IFullScreenAd* ad) { return ad->Showing(); });
}

void AdsManager::ShowRewarded(RewardCallback completed, const std::string& providerId) {
  IAdsProvider* provider = GetAdsProvider(providerId, CanShow<RewardedAd>);
  if (!provider) return;
  // The counts rise as soon as a show is requested, not when the reward is earned, so closing the
  // ad early keeps the reprieve.
  for (const auto& [key, atMost, raisedTo] : kReprieves) {
    if (GetPassInterstitial(key) <= atMost) SetPassInterstitial(key, raisedTo);
  }
  provider->First<RewardedAd>()->Show(std::move(completed));
}

bool AdsManager::IsRewardedAvailable(const std::string& providerId) {
  return GetAdsProvider(providerId, CanShow<RewardedAd>) != nullptr;
}

void AdsManager::ShowBannerIfCan(const std::string& providerId) {
  _bannerAdsShower.Show(GetAdsProvider(providerId, HasLoadedBanner));
}

void AdsManager::ShowBannerOnceLoaded() {
  // A call made while a wait is running adds nothing, as that wait will show the banner for both.
  if (!_bannerWait.IsRunning()) _bannerWait = StartRoutine(AwaitBanner());
}

Routine AdsManager::AwaitBanner() {
  // Both must hold at the same moment: a banner that loads behind a full-screen ad waits until
  // that ad is gone.
  co_await Until(
      [this] { return GetAdsProvider({}, HasLoadedBanner) && !IsFullScreenAdShowing(); });
  ShowBannerIfCan();
}

void AdsManager::ShowOrPassInterstitial(const std::string& key, const std::string& providerId) {
  _interstitialAdsShower.ShowIfCan(GetAdsProvider(providerId, CanShow<InterstitialAd>), key);
}

bool AdsManager::IsInterstitialAvailable(const std::string& key, const std::string& providerId) {
  // The lookup runs first, so an ad that is not ready may start to load even when the pacing would
  // refuse it.
  return GetAdsProvider(providerId, CanShow<InterstitialAd>) &&
         _interstitialAdsShower.IsAvailable(key);
}

void AdsManager::PassInterstitial(const std::string& key) { _interstitialAdsShower.Pass(key); }

int AdsManager::GetPassInterstitial(const std::string& key) const {
  return _interstitialAdsShower.GetPass(key);
}

void AdsManager::SetPassInterstitial(const std::string& key, int pass) {
  _interstitialAdsShower.SetPass(key, pass);
}

IAdsProvider* AdsManager::FindAppOpenProvider(const std::string& providerId) const {
  return GetAdsProvider(providerId, [this](IAdsProvider& provider, const AdsProviderSettings&) {
    return _appOpenAdsShower.CanShow(provider.AdsOf<AppOpenAd>());
  });
}

bool AdsManager::IsAppOpenAvailable(const std::string& providerId) {
  return FindAppOpenProvider(providerId) != nullptr;
}

void AdsManager::ShowAppOpenIfCan(const std::string& providerId) {
  if (IAdsProvider* provider = FindAppOpenProvider(providerId)) {
    _appOpenAdsShower.ShowIfCan(*provider->First<AppOpenAd>());
  }
}

void AdsManager::AuthorizationTrackingReceived(int status) {
  Debugger::Log(fmt::format(" att tracking status is {0} all good", status));
}

void AdsManager::Describe(Fields& fields) {
  Singleton::Describe(fields);
  fields.Watch("Initialized", _initialized);
  fields.Watch("BannerShowing", [this] { return BannerShowing(); });
  fields.Watch("FullScreenAdShowing", [this] { return IsFullScreenAdShowing(); });
}

// The flag is a global that can outlive a manager, so a new one clears what an earlier one left.
void AdsManager::OnInit() { SetVisitingMyLinks(false); }

void AdsManager::OnEnable() {
  Application::PauseChanged().Add(this, &AdsManager::OnApplicationPause);
}

void AdsManager::OnDisable() { Application::PauseChanged().Remove(this); }

void AdsManager::OnApplicationPause(bool paused) {
  // Passed on for each change, pause or resume, whether or not `Init` has run.
  Services::Get<IronSource::Sdk>().OnApplicationPause(paused);
  OnAppStateChanged(paused ? AppState::Background : AppState::Foreground);
}

// While a full-screen ad is up, a return to the game does nothing and leaves the links flag as it
// is. Otherwise the return takes the flag down: if it was set, no app-open ad comes this time, but
// the next return may bring one.
void AdsManager::OnAppStateChanged(AppState state) {
  if (IsFullScreenAdShowing() || state == AppState::Background) return;
  if (state != AppState::Foreground) throw std::out_of_range("state");
  if (!visitingMyLinks.exchange(false)) ShowAppOpenIfCan();
}

}  // namespace Zentar::Ads
