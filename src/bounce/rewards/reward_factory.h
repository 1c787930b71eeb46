#pragma once

#include "bounce/rewards/reward.h"
#include "bounce/scene_instance.h"

namespace Game::Bounce {

/// Turns a reward's info into the object that shows and pays it.
class RewardFactory : public MonoBehaviour, public SceneInstance<RewardFactory> {
 public:
  bool CanCreate(const IRewardInfo& info) const { return PrefabFor(info) != nullptr; }
  Ref<Reward> Create(const RewardInfoPtr& info, Vec3 position, Quat rotation) const;

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }

 private:
  Reward* PrefabFor(const IRewardInfo& info) const;

  std::vector<Template<Reward>> _rewardPrefabs;
};

}  // namespace Game::Bounce
