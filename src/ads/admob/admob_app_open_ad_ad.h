#pragma once

#include "ads/admob/admob_full_screen_ad.h"

namespace Zentar::Ads {

/// AdMob's app-open ad.
class AdmobAppOpenAdAd : public AdmobFullScreenAd<AppOpenAd, AppOpenLoader> {
 public:
  using AdmobFullScreenAd::AdmobFullScreenAd;

  /// A stale ad is not ready, so the next `LoadIfCan` replaces it.
  bool IsReady() const override { return AdmobFullScreenAd::IsReady() && IsFresh(); }
  DateTime LoadedTime() const override { return _loadedTime; }
  bool Showing() const override { return _isShowing; }
  void Show() override;

 private:
  Admob::FullScreenAd::Reports MakeReports() override;
  void OnLoadEnded(std::shared_ptr<Admob::FullScreenAd> ad) override;
  void OnShowEnded();
  void SetIsShowing(bool showing);

  DateTime _loadedTime;
  bool _isShowing = false;
};

}  // namespace Zentar::Ads
