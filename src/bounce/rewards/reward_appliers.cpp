/*
 * Pays rewards out through whichever applier in the scene declares the same info type as the
 * reward. The three public calls differ in the member pointer they hand to Apply, which also fixes
 * the family that the applier is cast to.
 */
#include "bounce/rewards/reward_appliers.h"

#include "engine/log.h"
#include "engine/scene/scenes.h"
#include "foundation/coins/resource_manager.h"

namespace Game::Bounce {

void CoinRewardApplier::Collect(Reward& reward) {
  ResourceManager::AddCoins(reward.InfoAs<CoinRewardInfo>().value);
}

std::vector<RewardApplier*> RewardApplierManager::Appliers() const {
  return Scenes::FindAll<RewardApplier>();
}

template <class Applier>
void RewardApplierManager::Apply(Reward& reward, void (Applier::*operation)(Reward&)) const {
  // The first match ends the search, so a second applier for the same type gets no call.
  for (RewardApplier* applier : Appliers()) {
    if (applier->RewardInfoType() != reward.RewardInfoType()) continue;
    return (dynamic_cast<Applier&>(*applier).*operation)(reward);
  }
  // With no match the reward stays unapplied, and the caller gets no sign of it beyond the log.
  Log::Error("Applier Not Available");
}

void RewardApplierManager::Collect(Reward& reward) const {
  Apply(reward, &CollectableRewardApplier::Collect);
}

void RewardApplierManager::EnterInteraction(Reward& reward) const {
  Apply(reward, &NonCollectableRewardApplier::EnterInteracting);
}

void RewardApplierManager::ExitInteraction(Reward& reward) const {
  Apply(reward, &NonCollectableRewardApplier::ExitInteracting);
}

}  // namespace Game::Bounce
