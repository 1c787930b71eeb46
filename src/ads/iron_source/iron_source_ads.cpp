/*
 * Connects ironSource's slots to the game's ad classes: calls go down to a slot, and the slot's
 * events come back as load states, clicks and reward results. A rewarded show stores its callback,
 * starts the slot and later reports through a posted call.
 */
#include "ads/iron_source/iron_source_ads.h"

#include "ads/constants.h"

namespace Zentar::Ads {

void IronSourceInterstitialAd::Show() {
  if (CanShow()) ShowSlot();
}

IronSourceRewardedAd::IronSourceRewardedAd(IronSource::FullScreenSlot& slot)
    : IronSourceFullScreenAd(slot) {
  slot.Rewarded.Add(this, [this] { PostResult(true); });
  slot.ShowFailed.Add(this, [this] { PostResult(false); });
}

void IronSourceRewardedAd::Show(RewardCallback completed) {
  if (!CanShow()) return Invoke(completed, false);
  // The callback is stored before the show starts, so that a result finds it in place.
  AwaitResult(std::move(completed));
  ShowSlot();
}

void IronSourceRewardedAd::PostResult(bool rewarded) {
  // The result is dropped if this ad has gone before the posted call runs.
  const Poster post(this);
  post([this, rewarded] { ReportResult(rewarded); });
}

IronSourceBannerAd::IronSourceBannerAd(IronSource::BannerSlot& slot) : _slot(slot) {
  slot.Loaded.Add(this, &IronSourceBannerAd::OnLoaded);
  slot.LoadFailed.Add(this, &IronSourceBannerAd::OnLoadFailed);
  slot.Clicked.Add(this, &IronSourceBannerAd::OnClicked);
}

void IronSourceBannerAd::SetHasLoaded(bool loaded) {
  _hasLoaded = loaded;
  if (loaded) Loaded.Raise(this);
}

float IronSourceBannerAd::Width() const { return _slot.Measure(Constants::IronSourceBannerSize).x; }

float IronSourceBannerAd::Height() const {
  return _slot.Measure(Constants::IronSourceBannerSize).y;
}

void IronSourceBannerAd::StartLoad() {
  _slot.Load(Constants::IronSourceBannerSize, Constants::IronSourceBannerPosition);
}

void IronSourceBannerAd::ApplyShowing() {
  if (Showing()) {
    _slot.Display();
  } else {
    _slot.Hide();
  }
}

void IronSourceBannerAd::OnLoaded() {
  // `SetShowing(false)` during a load never reaches the slot, since `ApplyShowing` is called only
  // for a loaded banner; the hiding is made up for here.
  if (!Showing()) _slot.Hide();
  SetHasLoaded(true);
  LoadSucceeded();
}

void IronSourceBannerAd::OnLoadFailed() {
  SetHasLoaded(false);
  LoadFailed(kIronSourceBackOff);
}

void IronSourceBannerAd::OnClicked() {
  AdsManager::SetVisitingMyLinks(true);
  Clicked.Raise(this);
}

}  // namespace Zentar::Ads
