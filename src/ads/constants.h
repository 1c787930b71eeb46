#pragma once

#include <string>
#include <vector>

#include "services/ads/admob_sdk.h"
#include "services/ads/iron_source_sdk.h"

/// What the ad providers and the consent step have fixed.
namespace Constants {

inline constexpr auto BannerPosition = Admob::AdPosition::Top;
inline constexpr auto BannerType = Admob::AdSize::Banner;
inline constexpr auto IronSourceBannerSize = IronSource::BannerSize::Standard;
inline constexpr auto IronSourceBannerPosition = IronSource::BannerPosition::Top;

/// Developers' devices, to which a real network would serve test ads only.
inline const std::vector<std::string> TEST_DEVICE_IDS;

}  // namespace Constants
