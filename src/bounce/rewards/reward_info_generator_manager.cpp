/*
 * Draws a reward in two steps: a weighted pick of the type, then a search for the generator of
 * that type's info class, which draws the figures.
 */
#include "bounce/rewards/reward_info_generator_manager.h"

#include "engine/random.h"

namespace Game::Bounce {

void RewardInfoGeneratorManager::RewardAndProbability::Describe(Fields& fields) {
  fields.Add("rewardType", rewardType);
  fields.Add("probability", probability);
}

void RewardInfoGeneratorManager::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_generators", _generators);
  fields.Add("_rewardAndProbabilities", _rewardAndProbabilities);
}

RewardInfoPtr RewardInfoGeneratorManager::GenerateRandomReward() const {
  // An entry whose type is None makes ToType throw if it is drawn.
  return GenerateReward(RewardTypeExtension::ToType(GetRandomRewardType()));
}

RewardType RewardInfoGeneratorManager::GetRandomRewardType() const {
  if (_rewardAndProbabilities.empty()) throw InvalidOperation("No reward has a weight");
  float total = 0;
  for (const RewardAndProbability& entry : _rewardAndProbabilities) total += entry.probability;
  // Walks the weights until the draw is used up. With weights 1 and 3 the total is 4; a draw of
  // 2.5 leaves 1.5 after the first entry and -1.5 after the second, which wins.
  float drawn = Random::Range(0.f, total);
  for (const RewardAndProbability& entry : _rewardAndProbabilities) {
    drawn -= entry.probability;
    // Strictly below zero, so a draw of 0 passes over a leading entry of weight 0.
    if (drawn < 0) return entry.rewardType;
  }
  // Reached when the draw is not used up, as when it equals the total.
  return _rewardAndProbabilities.front().rewardType;
}

RewardInfoPtr RewardInfoGeneratorManager::GenerateReward(std::type_index rewardInfoType) const {
  for (const Ref<RewardInfoGenerator>& generator : _generators) {
    if (generator->RewardInfoType() == rewardInfoType) return generator->GenerateRandomReward();
  }
  throw InvalidOperation("Generator Not Found.");
}

}  // namespace Game::Bounce
