/*
 * Defines the figures that each kind of reward carries, their numbering in stored layouts and the
 * way back from a stored number to a class. A concrete info adds its fields, a plausibility test
 * and a field description, while RewardInfoOf supplies its type and JSON text. Infos are passed on
 * as shared pointers to const, so several holders can keep the same one without changing it.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/record_json.h"

namespace Game::Bounce {

/// Stored layouts hold these numbers.
enum class RewardType { None, AdditionalBullets, Coins, ShootingAssist, ExtraBounce };
// Names stand in the order of the enumerators, so index 2 is Coins. Add a new kind at the end of
// both lists, or the numbers already stored change their meaning.
constexpr auto EnumNames(RewardType) {
  return std::array{"None", "AdditionalBullets", "Coins", "ShootingAssist", "ExtraBounce"};
}

/// The figures of one reward.
class IRewardInfo {
 public:
  virtual ~IRewardInfo() = default;

  virtual RewardType GetRewardType() const = 0;
  virtual std::string Serialize() const = 0;
  /// False for figures that no level hands out, as a damaged layout may hold.
  virtual bool IsPlausible() const = 0;

 protected:
  // Both ends count: 0 and 999 pass, while -1 and 999.5 fail. A NaN fails too, since its
  // comparisons are false. The double parameter takes int and float figures without loss.
  static bool InRange(double figure) {
    constexpr int kGreatestFigure = 999;
    return figure >= 0 && figure <= kGreatestFigure;
  }
};

using RewardInfoPtr = std::shared_ptr<const IRewardInfo>;

// The derived struct passes itself as Info, which lets this base reach the derived fields without
// a virtual call.
template <class Info, RewardType kType>
struct RewardInfoOf : IRewardInfo {
  RewardType GetRewardType() const override { return kType; }
  // The cast gives ToJson the concrete struct, because the Describe that lists the figures is
  // declared there.
  std::string Serialize() const override { return ToJson(static_cast<const Info&>(*this)); }
};

struct AdditionalBulletRewardInfo
    : RewardInfoOf<AdditionalBulletRewardInfo, RewardType::AdditionalBullets> {
  int bulletCount = 0;

  bool IsPlausible() const override { return InRange(bulletCount); }
  void Describe(Fields& fields) { fields.Add("bulletCount", bulletCount); }
};

struct CoinRewardInfo : RewardInfoOf<CoinRewardInfo, RewardType::Coins> {
  int value = 0;

  bool IsPlausible() const override { return InRange(value); }
  void Describe(Fields& fields) { fields.Add("value", value); }
};

struct ShootingAssistRewardInfo
    : RewardInfoOf<ShootingAssistRewardInfo, RewardType::ShootingAssist> {
  float lengthExtension = 0;
  int bounceExtension = 0;

  // One bad figure spoils the pair: 1.5 with 2 passes, 1.5 with -1 does not.
  bool IsPlausible() const override { return InRange(lengthExtension) && InRange(bounceExtension); }
  void Describe(Fields& fields) {
    fields.Add("lengthExtension", lengthExtension);
    fields.Add("bounceExtension", bounceExtension);
  }
};

struct BounceRewardInfo : RewardInfoOf<BounceRewardInfo, RewardType::ExtraBounce> {
  int bounce = 0;

  bool IsPlausible() const override { return InRange(bounce); }
  void Describe(Fields& fields) { fields.Add("bounce", bounce); }
};

/// Each throws a `ContentError` for a type that has no info, such as `None`.
namespace RewardTypeExtension {

std::type_index ToType(RewardType rewardType);
// Does not ask IsPlausible, so judging the parsed figures is up to the caller.
RewardInfoPtr Parse(RewardType rewardType, const std::string& json);

}  // namespace RewardTypeExtension

}  // namespace Game::Bounce
