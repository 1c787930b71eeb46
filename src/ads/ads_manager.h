#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_settings.h"
#include "ads/showers/app_open_ads_shower.h"
#include "ads/showers/banner_ads_shower.h"
#include "ads/showers/interstitial_ads_shower.h"
#include "foundation/bases/initializable.h"
#include "foundation/bases/singleton.h"

namespace Zentar::Ads {

enum class AppState { Background, Foreground };

/// The game's one way to its ads. An operation is silent when no ad can show, as before `Init`.
/// A `providerId` keeps it to the network whose settings have that `Id`; empty means any.
class AdsManager : public Singleton<AdsManager>, public IInitializable {
 public:
  static constexpr int kExecutionOrder = -100;
  using Condition = std::function<bool(IAdsProvider&, const AdsProviderSettings&)>;

  /// Whether the player has left through a link, so that coming back brings no app-open ad.
  /// Safe on any thread.
  static bool VisitingMyLinks();
  static void SetVisitingMyLinks(bool visiting);

  /// The first provider, by priority, that has the id and meets the condition; else null.
  static IAdsProvider* GetAdsProvider(const std::string& providerId,
                                      const Condition& condition = nullptr);

  bool Initialized() const override { return _initialized; }
  /// Starts the networks; start-up calls it once the player has been asked for consent.
  void Init() override;
  std::vector<IAdsProvider*> Providers() const;
  bool IsFullScreenAdShowing() const;

  /// `completed` is never called when no ad is available or when the player closes it early.
  void ShowRewarded(RewardCallback completed, const std::string& providerId = {});
  bool IsRewardedAvailable(const std::string& providerId = {});

  void ShowBannerIfCan(const std::string& providerId = {});
  /// The same, but a request that comes ahead of the first banner waits for it.
  void ShowBannerOnceLoaded();
  void HideBanner() { _bannerAdsShower.Hide(); }
  bool BannerShowing() const { return CurrentBanner() != nullptr; }
  BannerAd* CurrentBanner() const { return _bannerAdsShower.CurrentBanner(); }

  /// Shows an interstitial if the pacing of `key` allows one, else counts a pass for `key`.
  void ShowOrPassInterstitial(const std::string& key, const std::string& providerId = {});
  bool IsInterstitialAvailable(const std::string& key, const std::string& providerId = {});
  void PassInterstitial(const std::string& key);
  int GetPassInterstitial(const std::string& key) const;
  void SetPassInterstitial(const std::string& key, int pass);

  bool IsAppOpenAvailable(const std::string& providerId = {});
  /// A banner that is up makes way for the ad and comes back after it.
  void ShowAppOpenIfCan(const std::string& providerId = {});

  bool EnableAds() const { return true; }
  void InitIOSTracking() {}
  void AuthorizationTrackingReceived(int status);

  /// The ads of every provider that are a `T`, in priority order.
  template <class T>
  std::vector<T*> AdsOf() const {
    std::vector<T*> found;
    for (IAdsProvider* provider : Providers()) {
      for (T* ad : provider->AdsOf<T>()) found.push_back(ad);
    }
    return found;
  }

 protected:
  void Describe(Fields& fields) override;
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Network {
    std::unique_ptr<IAdsProvider> provider;
    const AdsProviderSettings* settings;
  };

  void InitAppOpen();
  Routine AwaitBanner();
  IAdsProvider* FindAppOpenProvider(const std::string& providerId) const;
  void OnApplicationPause(bool paused);
  void OnAppStateChanged(AppState state);

  Asset<AdsSettings> _settings;
  std::vector<Network> _providerVsSettings;
  InterstitialAdsShower _interstitialAdsShower;
  BannerAdsShower _bannerAdsShower;
  AppOpenAdsShower _appOpenAdsShower;
  RoutineHandle _bannerWait;
  bool _hasBannerShowBeforeAppOpen = false;
  bool _initialized = false;
};

}  // namespace Zentar::Ads
