/*
 * Loads a banner from a list of ids and keeps its view shown or hidden as the ad's state asks. The
 * nested loader creates a view for an id and hands it over through a completion; the ad then
 * stores it, applies the visibility and raises `Loaded`. The loader keeps the completion after a
 * success, so a refresh of the same view takes that path again.
 */
#include "ads/admob/admob_banner_ad.h"

#include "ads/ads_manager.h"
#include "ads/model/poster.h"
#include "services/services.h"

namespace Zentar::Ads {

namespace {
constexpr std::chrono::seconds kBackOff{40};
}

AdmobBannerAd::AdmobBannerAd(std::vector<std::string> ids, Admob::AdSize size,
                             Admob::AdPosition position)
    : _ids(std::move(ids)), _loader(size, position) {
  _loader.ContentOpened.Add(this, [this] { Clicked.Raise(this); });
}

void AdmobBannerAd::StartLoad() {
  _loader.LoadWaterFall(_ids, [this](std::shared_ptr<Admob::BannerView> view, const std::string&) {
    if (!view) return LoadFailed(kBackOff);
    SetBannerView(std::move(view));
    LoadSucceeded();
  });
}

// The loader delivers its views hidden, so `ApplyShowing` has to run here for a banner that should
// already be up.
void AdmobBannerAd::SetBannerView(std::shared_ptr<Admob::BannerView> view) {
  _bannerView = std::move(view);
  ApplyShowing();
  Loaded.Raise(this);
}

void AdmobBannerAd::ApplyShowing() {
  if (Showing()) {
    _bannerView->Show();
  } else {
    _bannerView->Hide();
  }
}

void AdmobBannerAd::BannerLoader::Load(const std::string& id, Completion completed) {
  _completed = std::move(completed);
  // Reset for each id, so that a failure of the new view counts as a failed load and not as a
  // failed refresh of an earlier one.
  _hasContent = false;
  _view = Services::Get<Admob::Sdk>().CreateBanner(id, _adsSize, _adsPosition);
  _view->Subscribe(MakeReports());
  _view->Load({});
  _view->Hide();
}

Admob::BannerView::Reports AdmobBannerAd::BannerLoader::MakeReports() {
  const Poster post(this);
  Admob::BannerView::Reports reports;
  reports.loaded = [this, post] { post([this] { OnLoaded(); }); };
  reports.loadFailed = [this, post](const SdkError&) { post([this] { OnLoadFailed(); }); };
  // Set at once instead of posted, so the flag is already up if the app goes to the background
  // before posted work can run.
  reports.clicked = [] { AdsManager::SetVisitingMyLinks(true); };
  reports.contentOpened = [this, post] {
    AdsManager::SetVisitingMyLinks(true);
    post([this] { ContentOpened.Raise(); });
  };
  reports.contentClosed = [post] { post([] { AdsManager::SetVisitingMyLinks(false); }); };
  return reports;
}

void AdmobBannerAd::BannerLoader::OnLoaded() {
  _hasContent = true;
  _completed(_view);
}

void AdmobBannerAd::BannerLoader::OnLoadFailed() {
  // A view whose refresh fails still has its old content to show.
  if (_hasContent || !_view) return;
  // Both members are emptied before the calls. The completion may start the next id at once, and
  // `Load` then stores a new view and completion, which clearing afterwards would wipe out.
  std::exchange(_view, nullptr)->Destroy();
  std::exchange(_completed, nullptr)(nullptr);
}

}  // namespace Zentar::Ads
