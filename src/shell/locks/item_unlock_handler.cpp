/*
 * Unlocks an item in return for a rewarded ad, either after asking the player or at once. Both
 * ways wrap the caller's callback in UnlockOnReward, which carries its own copy of the item's id
 * and lock details, so the ad may end after the item is gone.
 */
#include "shell/locks/item_unlock_handler.h"

#include "ads/ads_manager.h"
#include "foundation/utilities/debugger.h"
#include "shell/locks/global_handler.h"
#include "shell/locks/rewarded_offer.h"
#include "shell/panels/pop_up_panel.h"

namespace {

constexpr RewardedOffer kOffer{"LOCKED", "WATCH AD TO UNLOCK?", "NO ADS",
                               "NO ADS, PLEASE TRY LATER"};

/// What the unlock needs of an item, which may be gone by the time the ad ends.
class RememberedItem : public ILockable {
 public:
  explicit RememberedItem(const ILockable& item)
      : _id(item.Id()), _details(item.GetLockDetails()) {}

  std::string Id() const override { return _id; }
  const LockDetails& GetLockDetails() const override { return _details; }

 private:
  std::string _id;
  LockDetails _details;
};

ItemUnlockHandler::Completed UnlockOnReward(const ILockable& item,
                                            ItemUnlockHandler::Completed completed) {
  return [kept = RememberedItem(item), completed](bool rewarded) {
    // The unlock is recorded before the callback runs, so a caller that refreshes its display
    // there already reads the new state. An unrewarded result is passed on without unlocking.
    if (rewarded) GlobalHandler::UnlockTheItemDirectly(kept);
    Invoke(completed, rewarded);
  };
}

}  // namespace

ItemUnlockHandler::ItemUnlockHandler() : _popUpPanel(Core::UIService::GetPanel<PopUpPanel>()) {}

void ItemUnlockHandler::UnlockWithVideoAds(const ILockable& item, Completed completed) const {
  // Both flags are needed: preLocked because UnlockTheItemDirectly throws without it, and
  // hasVideoUnLock because an ad must be a way to open the item.
  if (!item.GetLockDetails().preLocked || !item.GetLockDetails().hasVideoUnLock) {
    Debugger::LogError("item not fully locked and you are trting to unlock???");
    throw InvalidOperation("No ad unlocks " + item.Id());
  }
  kOffer.Make(_popUpPanel, UnlockOnReward(item, std::move(completed)));
}

void ItemUnlockHandler::ShowVideoAndUnlock(const ILockable& item, Completed completed) {
  Zentar::Ads::AdsManager::Instance()->ShowRewarded(UnlockOnReward(item, std::move(completed)));
}
