/*
 * Ties the service components to the names by which the engine's registry knows them. The names
 * are plain strings that the compiler can't check against the types, so renaming a class does not
 * change its entry.
 */
#include "services/components.h"

#include "engine/scene/component_registry.h"
#include "services/ads/placeholder_ad.h"
#include "services/ads/placeholder_banner.h"
#include "services/ads/placeholder_link.h"
#include "services/consent/placeholder_consent_form.h"
#include "services/notifications/local_notification_scheduler.h"

void RegisterServiceComponents() {
  RegisterComponent<LocalNotificationScheduler>("LocalNotificationScheduler");
  RegisterComponent<PlaceholderAd>("PlaceholderAd");
  RegisterComponent<PlaceholderBanner>("PlaceholderBanner");
  RegisterComponent<PlaceholderLink>("PlaceholderLink");
  RegisterComponent<PlaceholderConsentForm>("PlaceholderConsentForm");
}
