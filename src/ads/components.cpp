#include "ads/components.h"

#include "ads/ads_manager.h"
#include "ads/consent/consent.h"
#include "engine/scene/component_registry.h"

void RegisterAdComponents() {
  RegisterComponent<Zentar::Ads::AdsManager>("AdsManager");
  RegisterComponent<Consent>("Consent");
}
