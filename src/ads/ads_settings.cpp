/*
 * Names the fields of the ad settings for the asset system, from a single ad entry up to the asset
 * that holds a setting per network and platform, and looks up the AdMob ids of a format.
 */
#include "ads/ads_settings.h"

#include "engine/assets/fields.h"

namespace Zentar::Ads {

void AdInfo::Describe(Fields& fields) {
  fields.Add("type", type);
  fields.Add("ids", ids);
}

// Returns a reference into this setting, so it is valid only while the setting lives and its
// entries stay unchanged. An entry with an empty list of ids still counts as found; only a missing
// type throws.
const std::vector<std::string>& AdmobSetting::IdsOf(AdsType type) const {
  for (const AdInfo& info : adInfos) {
    if (info.type == type) return info.ids;
  }
  throw ContentError(std::string("AdsSettings: adInfos has no entry of type ") + EnumName(type));
}

void AdmobSetting::Describe(Fields& fields) {
  fields.Add("debug", debug);
  fields.Add("enable", enable);
  fields.Add("adInfos", adInfos);
}

void IronSourceSetting::Describe(Fields& fields) {
  fields.Add("debug", debug);
  fields.Add("enable", enable);
  fields.Add("id", id);
  fields.Add("interstitialId", interstitialId);
  fields.Add("rewardedId", rewardedId);
  fields.Add("bannerId", bannerId);
}

void AdsSettings::Describe(Fields& fields) {
  fields.Add("_androidAdmobSetting", _androidAdmobSetting);
  fields.Add("_iosAdmobSetting", _iosAdmobSetting);
  fields.Add("_androidIronSourceSetting", _androidIronSourceSetting);
  fields.Add("_iosIronSourceSetting", _iosIronSourceSetting);
}

}  // namespace Zentar::Ads
