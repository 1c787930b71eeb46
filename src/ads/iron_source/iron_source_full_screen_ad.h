/*
 * Turns the events of one full-screen slot into the load cycle of `Ad` and a showing flag. Ready
 * and failed loads end the current load; a close or a failed show ends the show and asks for the
 * next ad.
 */
#pragma once

#include "ads/ads_manager.h"
#include "ads/model/poster.h"
#include "services/ads/iron_source_sdk.h"

namespace Zentar::Ads {

inline constexpr std::chrono::seconds kIronSourceBackOff{30};

/// What ironSource's two full-screen formats share: following the reports of their slot.
template <class Format>
class IronSourceFullScreenAd : public Format {
 public:
  explicit IronSourceFullScreenAd(IronSource::FullScreenSlot& slot) : _slot(slot) {
    slot.Ready.Add(this, [this] { this->LoadSucceeded(); });
    slot.LoadFailed.Add(this, [this] { this->LoadFailed(kIronSourceBackOff); });
    slot.Opened.Add(this, [this] { _showing = true; });
    slot.Clicked.Add(this, &IronSourceFullScreenAd::OnClicked);
    slot.Closed.Add(this, &IronSourceFullScreenAd::OnShowEnded);
    slot.ShowFailed.Add(this, &IronSourceFullScreenAd::OnShowEnded);
  }

  bool IsReady() const override { return _slot.IsReady(); }
  bool CanShow() override { return IsReady(); }
  bool Showing() const override { return _showing; }

 protected:
  void ShowSlot() {
    // Set before the slot is called, so `Showing` is true at once and not only from the `Opened`
    // event.
    _showing = true;
    _slot.Show();
  }

 private:
  void StartLoad() override { _slot.Load(); }

  void OnClicked() {
    AdsManager::SetVisitingMyLinks(true);
    this->Clicked.Raise(this);
  }

  void OnShowEnded() {
    _showing = false;
    // Posted, so the flag set by a click is still up while the other handlers of this event run.
    MainThread::Post([] { AdsManager::SetVisitingMyLinks(false); });
    this->LoadIfCan();
  }

  IronSource::FullScreenSlot& _slot;
  bool _showing = false;
};

}  // namespace Zentar::Ads
