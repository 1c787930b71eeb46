/*
 * Shows or hides the warning line as saving fails or recovers, and keeps it a fixed gap under the
 * banner.
 */
#include "shell/panels/save_warning.h"

#include "ads/ads_manager_banner_size.h"
#include "engine/assets/fields.h"
#include "engine/preferences/preferences.h"

namespace {

constexpr float kGap = 10;

}  // namespace

void SaveWarning::Describe(Fields& fields) { fields.Add("_line", _line); }

void SaveWarning::OnFrame() {
  const bool failing = Preferences::SavingFails();
  GameObject& line = _line->GetGameObject();
  if (line.ActiveSelf() != failing) line.SetActive(failing);
  if (!failing) return;
  const Ref<AdsManagerBannerSize> banner = AdsManagerBannerSize::Instance();
  // With a banner bottom of 50 the line sits at -60; without a banner, at -10.
  _line->SetAnchoredPosition({0, -(banner ? banner->BannerBottom() : 0) - kGap});
}
