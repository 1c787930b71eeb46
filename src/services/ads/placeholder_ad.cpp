/*
 * Puts one full-screen ad at a time on screen and reports what happens to it through the caller's
 * handlers. `Open` makes the ad and hands it the handlers, a rewarded ad then runs its countdown,
 * and the actions lead to `clicked` and `closed`.
 */
#include "services/ads/placeholder_ad.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "engine/scene/actions.h"
#include "engine/scene/instantiate.h"

bool PlaceholderAd::Open(Handlers handlers) {
  if (_onScreen) return false;
  _onScreen = Instantiate(Template<PlaceholderAd>::Named("PlaceholderAd"));
  PlaceholderAd& ad = *_onScreen;
  ad.GetGameObject().KeepAcrossLoads();
  ad._inputBlock.emplace();
  ad._handlers = std::move(handlers);
  // The handlers are stored before this, because both the test and the end of the countdown read
  // them.
  if (ad._handlers.rewarded) ad.StartRoutine(ad.CountDown());
  return true;
}

Routine PlaceholderAd::CountDown() {
  _plainFooter->SetActive(false);
  _countdownFooter->SetActive(true);
  // Unscaled time keeps the count going while game time is paused. Rounding up shows 5 for 4.2
  // seconds left and 1 for 0.3, so the text never reads 0.
  for (float left = _rewardTime; left > 0; left -= Time::UnscaledDelta()) {
    _secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    co_await NextFrame();
  }
  _countdownFooter->SetActive(false);
  _rewardFooter->SetActive(true);
  _handlers.rewarded();
}

void PlaceholderAd::Close() {
  // `_handlers` is read after this call, so the component has to outlive it.
  Destroy(&GetGameObject());
  Invoke(_handlers.closed);
}

void PlaceholderAd::Describe(Fields& fields) {
  fields.Add("_plainFooter", _plainFooter);
  fields.Add("_countdownFooter", _countdownFooter);
  fields.Add("_rewardFooter", _rewardFooter);
  fields.Add("_secondsLeft", _secondsLeft);
  fields.Add("_rewardTime", _rewardTime);
}

void PlaceholderAd::DescribeActions(Actions& actions) {
  actions.Add("Click", [this] { Invoke(_handlers.clicked); });
  actions.Add("Close", [this] { Close(); });
}
