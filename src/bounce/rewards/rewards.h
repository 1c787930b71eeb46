#pragma once

#include "bounce/rewards/reward.h"

namespace Game::Bounce {

/// More bullets for the gun.
class AdditionalBulletReward : public CollectableReward {
 public:
  std::type_index RewardInfoType() const override { return typeid(AdditionalBulletRewardInfo); }
  void Collect(HitInfo hit) override;

 protected:
  void SetUp() override;
};

/// Coins, which reach the wallet at once.
class CoinReward : public CollectableReward {
 public:
  std::type_index RewardInfoType() const override { return typeid(CoinRewardInfo); }
  void Collect(HitInfo hit) override;

 protected:
  void SetUp() override;
};

/// More bounces for the bullet that broke the target.
class BounceReward : public CollectableReward {
 public:
  std::type_index RewardInfoType() const override { return typeid(BounceRewardInfo); }
  void Collect(HitInfo hit) override;

 protected:
  void SetUp() override;
};

/// A longer aim line.
class ShootingAssistReward : public NonCollectableReward {
 public:
  std::type_index RewardInfoType() const override { return typeid(ShootingAssistRewardInfo); }
  void EnterInteracting(InteractionInfo interaction) override;
  void ExitInteracting(InteractionInfo interaction) override;

 protected:
  void SetUp() override;
};

}  // namespace Game::Bounce
