/*
 * Registers the ad and consent components by name, so content that refers to one has to use
 * exactly the string given here.
 */
#include "ads/components.h"

#include "ads/ads_manager.h"
#include "ads/ads_manager_banner_size.h"
#include "ads/consent/consent.h"
#include "ads/consent/consent_settings.h"
#include "engine/scene/component_registry.h"

void RegisterAdComponents() {
  RegisterComponent<Zentar::Ads::AdsManager>("AdsManager");
  RegisterComponent<AdsManagerBannerSize>("AdsManagerBannerSize");
  RegisterComponent<Consent>("Consent");
  RegisterComponent<ConsentSettings>("ConsentSettings");
}
