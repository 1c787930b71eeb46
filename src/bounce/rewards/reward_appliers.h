#pragma once

#include "bounce/rewards/reward.h"
#include "bounce/scene_instance.h"

namespace Game::Bounce {

/// Applies one kind of reward from outside, where no bullet or aim line is at hand.
class RewardApplier : public UpdatingBehaviour {
 public:
  virtual std::type_index RewardInfoType() const = 0;
};

class CollectableRewardApplier : public RewardApplier {
 public:
  virtual void Collect(Reward& reward) = 0;
};

class NonCollectableRewardApplier : public RewardApplier {
 public:
  virtual void EnterInteracting(Reward& reward) = 0;
  virtual void ExitInteracting(Reward& reward) = 0;
};

class CoinRewardApplier : public CollectableRewardApplier {
 public:
  std::type_index RewardInfoType() const override { return typeid(CoinRewardInfo); }
  void Collect(Reward& reward) override;
};

/// Hands a reward to the scene's applier for its kind. One of the wrong family throws
/// `std::bad_cast`.
class RewardApplierManager : public MonoBehaviour, public SceneInstance<RewardApplierManager> {
 public:
  std::vector<RewardApplier*> Appliers() const;

  void Collect(Reward& reward) const;
  void EnterInteraction(Reward& reward) const;
  void ExitInteraction(Reward& reward) const;

 protected:
  void OnCreate() override { BecomeInstance(); }

 private:
  template <class Applier>
  void Apply(Reward& reward, void (Applier::*operation)(Reward&)) const;
};

}  // namespace Game::Bounce
