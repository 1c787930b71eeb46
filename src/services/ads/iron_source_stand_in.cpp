/*
 * Imitates the network's reusable slots with placeholder ads, raising the slots' events directly.
 * A full-screen slot must be loaded before each show, while the banner strip keeps one view for
 * all its loads.
 */
#include "services/ads/iron_source_stand_in.h"

#include "services/ads/placeholder_ad.h"
#include "services/ads/placeholder_banner.h"
#include "services/stand_in/after_delay.h"

void IronSourceStandIn::Init(const std::string&) {
  AfterDelay(this, kStandInLatency, [this] { InitializationCompleted.Raise(); });
}

void IronSourceStandIn::FullScreen::Load() {
  AfterDelay(this, kStandInLatency, [this] {
    // Readiness is set before the event, so a listener may show the ad at once. A failed load also
    // clears an earlier success.
    _ready = !_failures.load(_rewarded ? "rewarded" : "interstitial");
    (_ready ? Ready : LoadFailed).Raise();
  });
}

void IronSourceStandIn::FullScreen::Show() {
  PlaceholderAd::Handlers handlers;
  handlers.clicked = [this] { Clicked.Raise(); };
  handlers.closed = [this] { Closed.Raise(); };
  if (_rewarded) {
    handlers.rewarded =
        _failures.AfterRewarding([this] { Rewarded.Raise(); }, [this] { ShowFailed.Raise(); });
  }
  // The loaded ad is used up even when the show fails, so the slot needs another load.
  const bool usable = std::exchange(_ready, false) && !_failures.show;
  (usable && PlaceholderAd::Open(std::move(handlers)) ? Opened : ShowFailed).Raise();
}

void IronSourceStandIn::Strip::Load(IronSource::BannerSize, IronSource::BannerPosition) {
  AfterDelay(this, kStandInLatency, [this] {
    if (_failures.load("banner")) return LoadFailed.Raise();
    // Creating the view only once also adds the click handler once, so reloading does not multiply
    // clicks.
    if (!_view) {
      _view = PlaceholderBanner::Create();
      _view->Clicked().Add(this, [this] { Clicked.Raise(); });
    }
    // The strip is made visible before `Loaded` goes out, even if it was hidden earlier.
    Display();
    Loaded.Raise();
  });
}

void IronSourceStandIn::Strip::Display() {
  if (_view) _view->SetVisible(true);
}

void IronSourceStandIn::Strip::Hide() {
  if (_view) _view->SetVisible(false);
}

Vec2 IronSourceStandIn::Strip::Measure(IronSource::BannerSize) const {
  return _view ? _view->SizeInPixels() : Vec2(0);
}
