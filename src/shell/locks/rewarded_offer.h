#pragma once

#include <functional>

class PopUpPanel;

/// The words with which the player is offered something for watching an ad.
struct RewardedOffer {
  const char* title;
  const char* question;
  const char* noAdTitle;
  const char* noAdMessage;

  /// Asks on `popUp`, if there is one, and shows the ad. `completed` hears false when there is no
  /// ad, and nothing when the player declines or closes the ad before its reward.
  void Make(PopUpPanel* popUp, const std::function<void(bool)>& completed) const;
};
