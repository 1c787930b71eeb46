/*
 * Keeps notification channels and pending reminders in memory, where `Channels` and `Pending` let
 * a caller look at them. Nothing here watches the delivery time, so a reminder stays in the list
 * until all are cancelled.
 */
#pragma once

#include "engine/scene/component.h"
#include "services/notifications/notification_scheduler.h"

/// Stands in for the device's scheduler: it keeps the channels and reminders, and delivers none.
class LocalNotificationScheduler : public Component, public INotificationScheduler {
 public:
  // The list is taken by value, so the coroutine has its own copy however late it runs.
  Routine Initialize(std::vector<NotificationChannel> channels) override {
    _channels = std::move(channels);
    _initialized = true;
    co_return;
  }
  bool Initialized() const override { return _initialized; }
  std::optional<Notification> CreateNotification() override { return Notification{}; }
  PendingNotification& ScheduleNotification(Notification notification) override {
    // The reference points into the vector: another reminder may move the records, and cancelling
    // destroys them.
    return _pending.emplace_back(PendingNotification{std::move(notification)});
  }
  void CancelAllNotifications() override { _pending.clear(); }

  const std::vector<NotificationChannel>& Channels() const { return _channels; }
  const std::vector<PendingNotification>& Pending() const { return _pending; }

 private:
  std::vector<NotificationChannel> _channels;
  std::vector<PendingNotification> _pending;
  bool _initialized = false;
};
