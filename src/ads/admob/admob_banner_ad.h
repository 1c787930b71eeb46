#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/model/ad.h"
#include "ads/model/loader.h"
#include "services/ads/admob_sdk.h"

namespace Zentar::Ads {

/// AdMob's banner: the first view of the waterfall that loads, kept for the rest of the run.
class AdmobBannerAd : public BannerAd {
 public:
  AdmobBannerAd(std::vector<std::string> ids, Admob::AdSize size, Admob::AdPosition position);

  bool IsLoaded() const override { return _bannerView != nullptr; }
  float Width() const override { return _bannerView ? _bannerView->WidthInPixels() : -1; }
  float Height() const override { return _bannerView ? _bannerView->HeightInPixels() : -1; }

 private:
  /// Loads banner views, hidden. It completes again each time a loaded view refreshes its content.
  class BannerLoader : public Loader<Admob::BannerView> {
   public:
    /// The player opened the content of the loaded view.
    Event<> ContentOpened;

    BannerLoader(Admob::AdSize size, Admob::AdPosition position)
        : _adsSize(size), _adsPosition(position) {}

    void Load(const std::string& id, Completion completed) override;

   private:
    Admob::BannerView::Reports MakeReports();
    void OnLoaded();
    void OnLoadFailed();

    Admob::AdSize _adsSize;
    Admob::AdPosition _adsPosition;
    std::shared_ptr<Admob::BannerView> _view;
    Completion _completed;
    bool _hasContent = false;
  };

  void StartLoad() override;
  void ApplyShowing() override;
  void SetBannerView(std::shared_ptr<Admob::BannerView> view);

  std::vector<std::string> _ids;
  BannerLoader _loader;
  std::shared_ptr<Admob::BannerView> _bannerView;
};

}  // namespace Zentar::Ads
