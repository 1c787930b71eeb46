/*
 * Fits a panel to the size of the banner. A routine does it first, once the ads manager is
 * initialized and some banner has loaded, and after that each `Updated` event of the banner shower
 * leads to `Fit`, which decides whether that ad may change the panel.
 */
#include "ads/ads_manager_banner_size.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "engine/scene/actions.h"

using namespace Zentar::Ads;

namespace {

const Vec2 kMargin{8, 4};

BannerAd* FirstLoaded(const std::vector<BannerAd*>& banners) {
  const auto found = std::find_if(banners.begin(), banners.end(), std::mem_fn(&BannerAd::IsLoaded));
  return found == banners.end() ? nullptr : *found;
}

}  // namespace

Routine AdsManagerBannerSize::FitFirstLoadedBanner() {
  // The manager may appear or be initialized later than this component, and before `Init` its list
  // of banners would be empty.
  co_await Until([] { return AdsManager::Instance() && AdsManager::Instance()->Initialized(); });
  const std::vector<BannerAd*> banners = AdsManager::Instance()->AdsOf<BannerAd>();
  co_await Until([&banners] { return FirstLoaded(banners) != nullptr; });
  Fit(FirstLoaded(banners));
}

void AdsManagerBannerSize::Fit(BannerAd* ad) {
  if (!ad || !ad->IsLoaded()) return;
  if (ad->Width() <= 0) return HideBannerSpace();
  GameObject& panel = _bannerPanel->GetGameObject();
  // Once the panel is up, only the current banner may resize it, so a banner loaded by another
  // network cannot.
  if (panel.ActiveSelf() && ad != AdsManager::Instance()->CurrentBanner()) return;
  // The ad measures in pixels and the panel in canvas units. A banner of 640 by 100 pixels at a
  // scale factor of 2 gives 320 by 50, and 328 by 54 with the margin.
  _bannerPanel->SetSizeDelta(Vec2(ad->Width(), ad->Height()) / _canvas->ScaleFactor() + kMargin);
  panel.SetActive(true);
}

float AdsManagerBannerSize::BannerBottom() const {
  if (!_bannerPanel->GetGameObject().ActiveSelf()) return 0;
  // A panel 54 high with an anchored y of -10 reaches down to 64.
  return _bannerPanel->SizeDelta().y - _bannerPanel->AnchoredPosition().y;
}

void AdsManagerBannerSize::Describe(Fields& fields) {
  fields.Add("_bannerPanel", _bannerPanel);
  fields.Add("_canvas", _canvas);
}

void AdsManagerBannerSize::DescribeActions(Actions& actions) {
  actions.Add("HideBannerSpace", [this] { HideBannerSpace(); });
}

void AdsManagerBannerSize::OnEnable() {
  BannerAdsShower::Updated().Add(this, &AdsManagerBannerSize::Fit);
}

void AdsManagerBannerSize::OnDisable() { BannerAdsShower::Updated().Remove(this); }
