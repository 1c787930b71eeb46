/*
 * Turns a stored reward type into its info class or a parsed info, both through one switch, so a
 * new kind needs a single new case here.
 */
#include "bounce/rewards/reward_info.h"

#include <fmt/core.h>

namespace Game::Bounce {
namespace {

/// Calls `use` with a blank info of that type.
template <class Use>
auto WithBlankInfo(RewardType type, Use use) {
  switch (type) {
    case RewardType::AdditionalBullets:
      // The blank's figures go unused; it carries its static type into the generic callback.
      return use(AdditionalBulletRewardInfo());
    case RewardType::Coins:
      return use(CoinRewardInfo());
    case RewardType::ShootingAssist:
      return use(ShootingAssistRewardInfo());
    case RewardType::ExtraBounce:
      return use(BounceRewardInfo());
    default:
      throw ContentError(fmt::format("no reward has the type {}", static_cast<int>(type)));
  }
}

}  // namespace

std::type_index RewardTypeExtension::ToType(RewardType rewardType) {
  return WithBlankInfo(rewardType, [](auto blank) { return std::type_index(typeid(blank)); });
}

RewardInfoPtr RewardTypeExtension::Parse(RewardType rewardType, const std::string& json) {
  // The return type is spelled out because all cases of the switch must agree on one; a shared_ptr
  // to each Info would differ and fail to compile.
  return WithBlankInfo(rewardType, [&]<class Info>(Info) -> RewardInfoPtr {
    return std::make_shared<Info>(FromJson<Info>(json));
  });
}

}  // namespace Game::Bounce
