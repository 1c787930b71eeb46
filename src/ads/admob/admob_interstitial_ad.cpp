/*
 * Shows an interstitial and tracks whether it is up in a shared flag. The reports write the flag
 * at once, while work that needs the ad itself, such as the next load, is posted.
 */
#include "ads/admob/admob_interstitial_ad.h"

namespace Zentar::Ads {

void AdmobInterstitialAd::Show() {
  if (!CanShow()) return;
  *_showing = true;
  _ad->Show(nullptr);
}

Admob::FullScreenAd::Reports AdmobInterstitialAd::MakeReports() {
  Admob::FullScreenAd::Reports reports;
  reports.opened = [showing = _showing] {
    *showing = true;
    AdsManager::SetVisitingMyLinks(true);
  };
  reports.closed = [this, post = Poster(this), showing = _showing] {
    *showing = false;
    post([this] {
      AdsManager::SetVisitingMyLinks(false);
      LoadIfCan();
    });
  };
  // A failed show takes the path of a closed one, so the flag drops and the next load is
  // requested.
  reports.failedToShow = [closed = reports.closed](const SdkError&) { closed(); };
  return reports;
}

}  // namespace Zentar::Ads
