#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/resources.h"

namespace Zentar::Ads {

enum class AdsType { Banner, Interstitial, Rewarded, AppOpen, RewardedInterstitial, NativeAds };
constexpr auto EnumNames(AdsType) {
  return std::array{"Banner",  "Interstitial",         "Rewarded",
                    "AppOpen", "RewardedInterstitial", "NativeAds"};
}

/// The ad-unit identifiers of one format, in waterfall order.
struct AdInfo {
  AdsType type = AdsType::Banner;
  std::vector<std::string> ids;

  void Describe(Fields& fields);
};

/// What the settings of every network have.
struct AdsProviderSettings {
  bool debug = false;

  virtual ~AdsProviderSettings() = default;
  virtual std::string Id() const = 0;
};

struct AdmobSetting : AdsProviderSettings {
  bool enable = false;
  std::vector<AdInfo> adInfos;

  std::string Id() const override { return "ADMOB"; }
  /// Those of the first entry of that type. Throws a `ContentError` when there is none.
  const std::vector<std::string>& IdsOf(AdsType type) const;
  void Describe(Fields& fields);
};

struct IronSourceSetting : AdsProviderSettings {
  bool enable = false;
  /// The app key.
  std::string id;
  std::string interstitialId;
  std::string rewardedId;
  std::string bannerId;

  std::string Id() const override { return "IRON_SOURCE"; }
  void Describe(Fields& fields);
};

/// The game's accounts with the ad networks.
class AdsSettings : public DataAsset {
 public:
  static Asset<AdsSettings> Default() { return Resources::Get<AdsSettings>("AdsSettings"); }

  const AdmobSetting& AndroidAdmobSetting() const { return _androidAdmobSetting; }
  const AdmobSetting& IOSAdmobSetting() const { return _iosAdmobSetting; }
  const IronSourceSetting& AndroidIronSourceSetting() const { return _androidIronSourceSetting; }
  const IronSourceSetting& IOSIronSourceSetting() const { return _iosIronSourceSetting; }

 protected:
  void Describe(Fields& fields) override;

 private:
  AdmobSetting _androidAdmobSetting;
  AdmobSetting _iosAdmobSetting;
  IronSourceSetting _androidIronSourceSetting;
  IronSourceSetting _iosIronSourceSetting;
};

}  // namespace Zentar::Ads
