#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"

/// A kind of notification that the player can switch off by itself.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct Notification {
  std::string title;
  std::string body;
  /// The id of its channel.
  std::string group;
  /// Local time, in ticks of 100 nanoseconds since the start of year 1.
  int64_t deliveryTime = 0;
  std::string smallIcon;
  std::string largeIcon;
  std::optional<int> badgeNumber;
};

struct PendingNotification {
  Notification notification;
  bool reschedule = false;
};

/// The device's scheduler of local notifications.
class INotificationScheduler {
 public:
  virtual ~INotificationScheduler() = default;

  virtual Routine Initialize(std::vector<NotificationChannel> channels) = 0;
  virtual bool Initialized() const = 0;
  /// None where the device shows no notifications.
  virtual std::optional<Notification> CreateNotification() = 0;
  /// The record is good until the scheduler's next call.
  virtual PendingNotification& ScheduleNotification(Notification notification) = 0;
  virtual void CancelAllNotifications() = 0;
};
