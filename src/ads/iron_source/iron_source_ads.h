/*
 * Declares ironSource's three ad formats. The two full-screen ones take their loading and show
 * state from the shared template and add only `Show` and the reward result, while the banner
 * follows its slot's events itself.
 */
#pragma once

#include "ads/iron_source/iron_source_full_screen_ad.h"

namespace Zentar::Ads {

/// ironSource's interstitial.
class IronSourceInterstitialAd : public IronSourceFullScreenAd<InterstitialAd> {
 public:
  using IronSourceFullScreenAd::IronSourceFullScreenAd;

  void Show() override;
};

/// ironSource's rewarded video.
class IronSourceRewardedAd : public IronSourceFullScreenAd<RewardedAd> {
 public:
  explicit IronSourceRewardedAd(IronSource::FullScreenSlot& slot);

  /// Calls `completed(false)` at once when no video is ready.
  void Show(RewardCallback completed) override;

 private:
  void PostResult(bool rewarded);
};

/// ironSource's banner.
class IronSourceBannerAd : public BannerAd {
 public:
  explicit IronSourceBannerAd(IronSource::BannerSlot& slot);

  bool HasLoaded() const { return _hasLoaded; }
  // Raises `Loaded` on every call with true, even if the flag was set already, so refreshed
  // content is announced too.
  void SetHasLoaded(bool loaded);

  bool IsLoaded() const override { return _hasLoaded; }
  float Width() const override;
  float Height() const override;

 private:
  void StartLoad() override;
  void ApplyShowing() override;
  void OnLoaded();
  void OnLoadFailed();
  void OnClicked();

  // Held by reference, so the slot must outlive the ad.
  IronSource::BannerSlot& _slot;
  bool _hasLoaded = false;
};

}  // namespace Zentar::Ads
