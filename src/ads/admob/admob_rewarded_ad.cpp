/*
 * Shows a rewarded ad and passes the outcome to the caller's callback. An earned reward posts true
 * and a failed show posts false, while a close reports no result and only clears the state and
 * asks for the next ad.
 */
#include "ads/admob/admob_rewarded_ad.h"

namespace Zentar::Ads {

void AdmobRewardedAd::Show(RewardCallback completed) {
  if (!CanShow()) return;
  *_showing = true;
  // Stored before the SDK is asked to show, so that a result cannot arrive ahead of its callback.
  AwaitResult(std::move(completed));
  _ad->Show(MakeResultReport(true));
}

Admob::FullScreenAd::Reports AdmobRewardedAd::MakeReports() {
  Admob::FullScreenAd::Reports reports;
  reports.opened = [showing = _showing] { *showing = true; };
  reports.closed = [this, post = Poster(this), showing = _showing] {
    *showing = false;
    post([this] {
      LoadIfCan();
      AdsManager::SetVisitingMyLinks(false);
    });
  };
  reports.failedToShow = [showing = _showing, report = MakeResultReport(false)](const SdkError&) {
    *showing = false;
    report();
  };
  return reports;
}

Callback AdmobRewardedAd::MakeResultReport(bool rewarded) {
  return [this, post = Poster(this), rewarded] {
    post([this, rewarded] { ReportResult(rewarded); });
    post([this] { LoadIfCan(); });
  };
}

}  // namespace Zentar::Ads
