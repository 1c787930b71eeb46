#pragma once

#include <functional>

#include "foundation/items/lockable.h"

class PopUpPanel;

/// One attempt to unlock an item with a rewarded ad. Neither it nor the item need outlive the call.
class ItemUnlockHandler {
 public:
  /// Not called when the player declines, or closes the ad before its reward.
  using Completed = std::function<void(bool)>;

  ItemUnlockHandler();

  /// Asks the player first. Throws for an item that an ad does not unlock.
  void UnlockWithVideoAds(const ILockable& item, Completed completed) const;
  static void ShowVideoAndUnlock(const ILockable& item, Completed completed);

 private:
  Ref<PopUpPanel> _popUpPanel;
};
