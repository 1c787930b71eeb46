/*
 * Offers ready-made reminders on top of two general forms, one for tomorrow at a set hour and one
 * for a number of days from now. All of them go out through one sending method. The manager
 * schedules two of them itself after it starts; the daily reward is left to callers.
 */
#pragma once

#include <optional>
#include <string>

#include "foundation/bases/singleton.h"
#include "foundation/utilities/date_time.h"
#include "services/notifications/notification_scheduler.h"

/// Once a run, replaces the reminders to play with one for tomorrow evening and one in three days.
class NotificationManager : public Singleton<NotificationManager> {
 public:
  // These three ids are registered with the scheduler on the first frame, so a new channel has to
  // be added there as well.
  static constexpr const char* CHANNEL_EVERY_DAY_9_PM = "channel_every_day_9pm";
  static constexpr const char* CHANNEL_DAILY_REWARD = "channel_daily_rewards";
  static constexpr const char* CHANNEL_AFTER_3_DAYS = "channel_after_3_days";
  static constexpr const char* SMALL_ICON_NAME = "icon_0";
  static constexpr const char* LARGE_ICON_NAME = "icon_1";

  void ScheduleNotification_Every_Day_Play_9PM();
  void ScheduleNotification_3_days();
  void ScheduleNotificationForDailyReward();

  /// For tomorrow at the reminder hour.
  void ScheduleNotificationForGameReminder(const std::string& channel, const std::string& title,
                                           const std::string& description);
  void ScheduleNotificationForUnActivity(int daysIncrement, const std::string& channel,
                                         const std::string& title, const std::string& description);
  void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                        std::optional<int> badgeNumber, bool reschedule,
                        const std::string& channelId,
                        const std::string& smallIcon = SMALL_ICON_NAME,
                        const std::string& largeIcon = LARGE_ICON_NAME);

 protected:
  void Describe(Fields& fields) override;
  void OnInit() override { StartRoutine(SetUpNotifications()); }
  void OnFirstFrame() override;

 private:
  Routine SetUpNotifications();

  Ref<INotificationScheduler> manager;
  // An hour on the 24-hour clock. It is also a described field, and the channel's id and name
  // don't follow it.
  int playReminderHour = 21;
  bool _notificationsRequested = false;
};
