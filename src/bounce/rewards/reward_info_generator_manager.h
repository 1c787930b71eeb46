/*
 * Holds the scene's reward generators and the weights by which a kind is chosen, and gives out
 * finished infos.
 */
#pragma once

#include "bounce/rewards/reward_info_generators.h"
#include "bounce/scene_instance.h"

namespace Game::Bounce {

/// Picks a kind of reward by weight and has its generator draw the figures.
class RewardInfoGeneratorManager : public MonoBehaviour,
                                   public SceneInstance<RewardInfoGeneratorManager> {
 public:
  struct RewardAndProbability {
    RewardType rewardType = RewardType::None;
    // A share of the sum of all weights, which need not be 1: weights 1 and 3 give chances of 25
    // and 75 percent.
    float probability = 0;

    void Describe(Fields& fields);
  };

  RewardInfoPtr GenerateRandomReward() const;
  RewardType GetRandomRewardType() const;
  // Skips the weighted pick; throws when no generator declares that class.
  RewardInfoPtr GenerateReward(std::type_index rewardInfoType) const;

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }

 private:
  std::vector<Ref<RewardInfoGenerator>> _generators;
  std::vector<RewardAndProbability> _rewardAndProbabilities;
};

}  // namespace Game::Bounce
