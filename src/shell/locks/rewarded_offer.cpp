/*
 * Offers a rewarded ad, checking that one is available before the player is asked anything.
 */
#include "shell/locks/rewarded_offer.h"

#include "ads/ads_manager.h"
#include "shell/panels/pop_up_panel.h"

using Zentar::Ads::AdsManager;

void RewardedOffer::Make(PopUpPanel* popUp, const std::function<void(bool)>& completed) const {
  if (!AdsManager::Instance()->IsRewardedAvailable()) {
    if (popUp) popUp->ShowAsInfo(noAdTitle, noAdMessage);
    return completed(false);
  }
  // Holds its own copy of the callback, since the answer may come after Make has returned.
  const auto answer = [completed](bool yes) {
    if (yes) AdsManager::Instance()->ShowRewarded(completed);
  };
  popUp ? popUp->ShowAsConfirmation(title, question, answer) : answer(true);
}
