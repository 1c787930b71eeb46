/*
 * Defines the generators that make reward infos with random figures. A caller compares
 * RewardInfoType with the class it wants and then asks for a reward; the template answers both for
 * its Info and leaves the figures to Draw. A new kind therefore needs its ranges, Describe and
 * Draw.
 */
#pragma once

#include "bounce/rewards/reward_info.h"
#include "foundation/bases/mono_behaviour.h"

namespace Game::Bounce {

/// Draws the figures of one kind of reward. A range of whole numbers excludes its upper end.
class RewardInfoGenerator : public MonoBehaviour {
 public:
  virtual std::type_index RewardInfoType() const = 0;
  virtual RewardInfoPtr GenerateRandomReward() const = 0;
};

/// A generator that fills in an `Info`.
template <class Info>
class RewardInfoGeneratorOf : public RewardInfoGenerator {
 public:
  std::type_index RewardInfoType() const override { return typeid(Info); }
  // Makes a new info on each call, so one handed out earlier keeps its figures. It can still be
  // changed here, for Draw; the returned pointer is to const.
  RewardInfoPtr GenerateRandomReward() const override {
    const auto info = std::make_shared<Info>();
    Draw(*info);
    return info;
  }

 private:
  // Private, as are the overrides below, so that figures are drawn through GenerateRandomReward.
  virtual void Draw(Info& info) const = 0;
};

class AdditionalBulletRewardInfoGenerator
    : public RewardInfoGeneratorOf<AdditionalBulletRewardInfo> {
  void Describe(Fields& fields) override;
  void Draw(AdditionalBulletRewardInfo& info) const override;

  // The lower end is x and the upper is y; both are zero until the fields are set.
  Vec2Int _minAndMaxBullets{0};
};

class CoinRewardInfoGenerator : public RewardInfoGeneratorOf<CoinRewardInfo> {
  void Describe(Fields& fields) override;
  void Draw(CoinRewardInfo& info) const override;

  Vec2Int _minAndMaxCoinAmount{0};
};

class BounceRewardInfoGenerator : public RewardInfoGeneratorOf<BounceRewardInfo> {
  void Describe(Fields& fields) override;
  void Draw(BounceRewardInfo& info) const override;

  Vec2Int _minAndMaxBounces{0};
};

class ShootingAssistRewardInfoGenerator : public RewardInfoGeneratorOf<ShootingAssistRewardInfo> {
  void Describe(Fields& fields) override;
  void Draw(ShootingAssistRewardInfo& info) const override;

  // Floats, in contrast to the whole bounces.
  Vec2 _minAndMaxLength{0};
  Vec2Int _minAndMaxBounce{0};
};

}  // namespace Game::Bounce
