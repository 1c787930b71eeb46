#include "services/components.h"

#include "engine/scene/component_registry.h"
#include "services/notifications/local_notification_scheduler.h"

void RegisterServiceComponents() {
  RegisterComponent<LocalNotificationScheduler>("LocalNotificationScheduler");
}
