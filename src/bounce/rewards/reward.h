#pragma once

#include "bounce/rewards/reward_info.h"
#include "bounce/rewards/updating_behaviour.h"
#include "engine/render/text/world_text.h"

namespace Game::Bounce {

class Bullet;

/// The labelled prize on a target.
class Reward : public UpdatingBehaviour {
 public:
  /// The class of info that this shows.
  virtual std::type_index RewardInfoType() const = 0;
  const RewardInfoPtr& RewardInfo() const { return _rewardInfo; }

  void Init(RewardInfoPtr info) {
    _rewardInfo = std::move(info);
    SetUp();
  }

  /// Throws `std::bad_cast` for an info of another class.
  template <class Info>
  const Info& InfoAs() const {
    if (!_rewardInfo) throw InvalidOperation("The reward has no info");
    return dynamic_cast<const Info&>(*_rewardInfo);
  }

 protected:
  void Describe(Fields& fields) override {
    UpdatingBehaviour::Describe(fields);
    fields.Add("_text", _text);
  }
  virtual void SetUp() = 0;

  Ref<WorldText> _text;

 private:
  RewardInfoPtr _rewardInfo;
};

/// Pays when a bullet breaks its target.
class CollectableReward : public Reward {
 public:
  struct HitInfo {
    Bullet& bullet;
  };

  virtual void Collect(HitInfo hit) = 0;
};

/// Acts for as long as the aim line passes its target.
class NonCollectableReward : public Reward {
 public:
  struct InteractionInfo {
    Component& Interactor;
  };

  virtual void EnterInteracting(InteractionInfo interaction) = 0;
  virtual void ExitInteracting(InteractionInfo interaction) = 0;
};

}  // namespace Game::Bounce
