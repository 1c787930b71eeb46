/*
 * Fills each info with random figures from the ranges set on its generator. The template base
 * makes the blank info and calls Draw, so a generator here has just its ranges to describe and its
 * fields to fill.
 */
#include "bounce/rewards/reward_info_generators.h"

#include "foundation/utilities/geometry.h"

namespace Game::Bounce {

using VectorExtensions::RandomWithIn;

void AdditionalBulletRewardInfoGenerator::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_minAndMaxBullets", _minAndMaxBullets);
}

void AdditionalBulletRewardInfoGenerator::Draw(AdditionalBulletRewardInfo& info) const {
  // With a range of 1 to 4 the count is 1, 2 or 3.
  info.bulletCount = RandomWithIn(_minAndMaxBullets);
}

void CoinRewardInfoGenerator::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_minAndMaxCoinAmount", _minAndMaxCoinAmount);
}

void CoinRewardInfoGenerator::Draw(CoinRewardInfo& info) const {
  // To make 50 the greatest amount, the upper end has to be 51.
  info.value = RandomWithIn(_minAndMaxCoinAmount);
}

void BounceRewardInfoGenerator::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_minAndMaxBounces", _minAndMaxBounces);
}

void BounceRewardInfoGenerator::Draw(BounceRewardInfo& info) const {
  info.bounce = RandomWithIn(_minAndMaxBounces);
}

void ShootingAssistRewardInfoGenerator::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_minAndMaxLength", _minAndMaxLength);
  fields.Add("_minAndMaxBounce", _minAndMaxBounce);
}

void ShootingAssistRewardInfoGenerator::Draw(ShootingAssistRewardInfo& info) const {
  // This range holds floats, so the length can be a fraction, unlike the bounces below. The two
  // are drawn separately, and a long extension says nothing about the bounces.
  info.lengthExtension = RandomWithIn(_minAndMaxLength);
  info.bounceExtension = RandomWithIn(_minAndMaxBounce);
}

}  // namespace Game::Bounce
