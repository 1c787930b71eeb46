/*
 * Creates a reward from its description at the reward point, then attaches it to this object so
 * that it moves along.
 */
#include "bounce/objects/rewardable_scene_object.h"

#include "bounce/rewards/reward_factory.h"
#include "engine/assets/fields.h"

namespace Game::Bounce {

void RewardableSceneObject::Describe(Fields& fields) {
  SceneObject::Describe(fields);
  fields.Add("rewardPoint", rewardPoint);
}

void RewardableSceneObject::SetRewardInfo(RewardInfoPtr info) {
  // Only a reward info that is set blocks a second call; after null, one may still be given.
  if (_rewardInfo) throw InvalidOperation("The reward info is already set");
  _rewardInfo = info;
  SetReward(info ? RewardFactory::Instance()->Create(info, rewardPoint->Position(),
                                                     rewardPoint->Rotation())
                 : nullptr);
}

void RewardableSceneObject::SetReward(Ref<Reward> reward) {
  if (_reward) throw InvalidOperation("The reward is already set");
  _reward = reward;
  if (!reward) return;
  reward->GetTransform().SetParent(&GetTransform());
  // A reward passed in directly may stand elsewhere, so it is placed here as well.
  reward->GetTransform().SetPosition(rewardPoint->Position());
}

}  // namespace Game::Bounce
