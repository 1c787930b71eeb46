/*
 * Finds the first template that declares the info's class, instantiates it at the given place and
 * hands the new object its info.
 */
#include "bounce/rewards/reward_factory.h"

namespace Game::Bounce {

void RewardFactory::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_rewardPrefabs", _rewardPrefabs);
}

Reward* RewardFactory::PrefabFor(const IRewardInfo& info) const {
  for (const Template<Reward>& prefab : _rewardPrefabs) {
    // The typeid of a polymorphic reference is the object's own class, so the match is exact: a
    // class derived from CoinRewardInfo would not find the coin template.
    if (prefab->RewardInfoType() == typeid(info)) return &*prefab;
  }
  return nullptr;
}

Ref<Reward> RewardFactory::Create(const RewardInfoPtr& info, Vec3 position, Quat rotation) const {
  Reward* prefab = PrefabFor(*info);
  if (!prefab) throw InvalidOperation("No template shows this reward");
  const Ref<Reward> reward = InstantiateObject(*prefab, position, rotation);
  reward->Init(info);
  return reward;
}

}  // namespace Game::Bounce
