/*
 * Shows the app-open ad and announces each change of its showing state. The reports post their
 * work before it touches the ad's state, and a closed show and a failed one both end in
 * `OnShowEnded`, which drops the used ad and asks for the next.
 */
#include "ads/admob/admob_app_open_ad_ad.h"

namespace Zentar::Ads {

void AdmobAppOpenAdAd::Show() {
  if (!CanShow()) return;
  SetIsShowing(true);
  _ad->Show(nullptr);
}

Admob::FullScreenAd::Reports AdmobAppOpenAdAd::MakeReports() {
  Admob::FullScreenAd::Reports reports;
  reports.opened = [this, post = Poster(this)] { post([this] { SetIsShowing(true); }); };
  reports.closed = [this, post = Poster(this)] { post([this] { OnShowEnded(); }); };
  reports.failedToShow = [closed = reports.closed](const SdkError&) { closed(); };
  return reports;
}

void AdmobAppOpenAdAd::OnLoadEnded(std::shared_ptr<Admob::FullScreenAd> ad) {
  _loadedTime = DateTime::Now();
  AdmobFullScreenAd::OnLoadEnded(std::move(ad));
}

void AdmobAppOpenAdAd::OnShowEnded() {
  SetIsShowing(false);
  _ad = nullptr;
  LoadIfCan();
}

// Raises the event only on a real change: `Show` has already set true, so the opened report that
// follows finds true and raises nothing.
void AdmobAppOpenAdAd::SetIsShowing(bool showing) {
  if (std::exchange(_isShowing, showing) != showing) ShowStateChanged.Raise(this, showing);
}

}  // namespace Zentar::Ads
