/*
 * Offers the game one banner slot and two full-screen slots, which are built from the same class
 * and differ only in their rewarded flag. The slots share the owner's `failures` by reference, so
 * a change made there is seen by all of them without being passed on. The network, loading and
 * pause settings are accepted and have no effect.
 */
#pragma once

#include "services/ads/ad_failures.h"
#include "services/ads/iron_source_sdk.h"

// A declaration is enough here, because the strip only holds a `Ref` to the banner.
class PlaceholderBanner;

/// Serves placeholder ads in ironSource's place.
class IronSourceStandIn : public IronSource::Sdk, public Tracked {
 public:
  /// The slots are named "banner", "interstitial" and "rewarded".
  AdFailures failures;

  void Init(const std::string& appKey) override;
  void SetTrackNetworkState(bool) override {}
  void SetManualLoadRewardedVideo(bool) override {}
  void OnApplicationPause(bool) override {}

  IronSource::BannerSlot& Banner() override { return _banner; }
  IronSource::FullScreenSlot& Interstitial() override { return _interstitial; }
  IronSource::FullScreenSlot& RewardedVideo() override { return _rewardedVideo; }

 private:
  class FullScreen : public IronSource::FullScreenSlot, public Tracked {
   public:
    FullScreen(const AdFailures& failures, bool rewarded)
        : _failures(failures), _rewarded(rewarded) {}

    void Load() override;
    bool IsReady() const override { return _ready; }
    void Show() override;

   private:
    const AdFailures& _failures;
    bool _rewarded;
    // A new slot is not ready, so a caller that checks first has to load before it shows.
    bool _ready = false;
  };

  class Strip : public IronSource::BannerSlot, public Tracked {
   public:
    explicit Strip(const AdFailures& failures) : _failures(failures) {}

    void Load(IronSource::BannerSize size, IronSource::BannerPosition position) override;
    void Display() override;
    void Hide() override;
    Vec2 Measure(IronSource::BannerSize size) const override;

   private:
    const AdFailures& _failures;
    Ref<PlaceholderBanner> _view;
  };

  // Members are built in the order of their declaration, so `failures` has to stay above the slots
  // that bind to it.
  Strip _banner{failures};
  FullScreen _interstitial{failures, false};
  FullScreen _rewardedVideo{failures, true};
};
