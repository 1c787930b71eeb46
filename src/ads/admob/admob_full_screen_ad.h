#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "ads/model/loader.h"
#include "ads/model/poster.h"
#include "services/ads/admob_sdk.h"
#include "services/services.h"

namespace Zentar::Ads {

/// Requests AdMob ads of one full-screen format.
template <Admob::Format kFormat>
class AdmobLoader : public Loader<Admob::FullScreenAd> {
 public:
  void Load(const std::string& id, Completion completed) override {
    auto report = [post = Poster(this), completed](std::shared_ptr<Admob::FullScreenAd> ad,
                                                   const SdkError& error) {
      post([completed, ad = error ? nullptr : std::move(ad)] { completed(ad); });
    };
    Services::Get<Admob::Sdk>().Load(kFormat, id, {}, std::move(report));
  }
};

using InterstitialLoader = AdmobLoader<Admob::Format::Interstitial>;
using RewardedLoader = AdmobLoader<Admob::Format::Rewarded>;
using AppOpenLoader = AdmobLoader<Admob::Format::AppOpen>;

/// A flag that the SDK's thread writes. The reports share it, because they may outlive their ad.
using SharedFlag = std::shared_ptr<std::atomic<bool>>;

/// What AdMob's three full-screen formats share: one SDK ad at a time, from a waterfall. Reports
/// come on the SDK's thread, where they only set flags; `this` is for the work they post.
template <class Format, class FormatLoader>
class AdmobFullScreenAd : public Format {
 public:
  explicit AdmobFullScreenAd(std::vector<std::string> ids) : _ids(std::move(ids)) {}

  bool IsReady() const override { return _ad && _ad->CanShowAd(); }

  bool CanShow() override {
    if (this->IsReady()) return true;
    this->LoadIfCan();
    return false;
  }

 protected:
  /// The handlers for a newly loaded ad; the click's is added here.
  virtual Admob::FullScreenAd::Reports MakeReports() = 0;

  virtual void OnLoadEnded(std::shared_ptr<Admob::FullScreenAd> ad) {
    _ad = std::move(ad);
    if (!_ad) return this->LoadFailed(kBackOff);
    this->LoadSucceeded();
    Admob::FullScreenAd::Reports reports = MakeReports();
    reports.clicked = [this, post = Poster(this)] {
      AdsManager::SetVisitingMyLinks(true);
      post([this] { this->Clicked.Raise(this); });
    };
    _ad->Subscribe(std::move(reports));
  }

  std::shared_ptr<Admob::FullScreenAd> _ad;

 private:
  static constexpr std::chrono::seconds kBackOff{60};

  void StartLoad() override {
    if (const auto old = std::exchange(_ad, nullptr)) old->Destroy();
    _loader.LoadWaterFall(_ids, [this](auto ad, const auto&) { OnLoadEnded(std::move(ad)); });
  }

  std::vector<std::string> _ids;
  FormatLoader _loader;
};

}  // namespace Zentar::Ads
