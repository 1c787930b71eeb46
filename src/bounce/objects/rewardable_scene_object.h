#pragma once

#include "bounce/objects/scene_object.h"
#include "bounce/rewards/reward.h"

namespace Game::Bounce {

/// A scene object that may be given a reward, once.
class RewardableSceneObject : public SceneObject {
 public:
  const RewardInfoPtr& RewardInfo() const { return _rewardInfo; }
  /// Creates the reward that `info` describes; null is none.
  void SetRewardInfo(RewardInfoPtr info);
  Ref<Reward> GetReward() const { return _reward; }
  void SetReward(Ref<Reward> reward);

 protected:
  void Describe(Fields& fields) override;

 private:
  Ref<Transform> rewardPoint;
  Ref<Reward> _reward;
  RewardInfoPtr _rewardInfo;
};

}  // namespace Game::Bounce
