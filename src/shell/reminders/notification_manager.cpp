/*
 * Builds reminders and passes them to the scheduler, which first has to be initialized with the
 * three channels. OnFirstFrame starts that initialization, while SetUpNotifications, started from
 * OnInit, waits for it to end. The routine then cancels what was scheduled and adds two reminders,
 * so both move forward with each run of the game.
 */
#include "shell/reminders/notification_manager.h"

#include "engine/application.h"
#include "engine/assets/fields.h"
#include "engine/routines/waits.h"

// Asks for one delivery, not a repeating one; the next run of the game replaces it.
void NotificationManager::ScheduleNotification_Every_Day_Play_9PM() {
  ScheduleNotificationForGameReminder(CHANNEL_EVERY_DAY_9_PM, Application::ProductName(),
                                      "Choose your favorite skins and shoot!");
}

void NotificationManager::ScheduleNotification_3_days() {
  ScheduleNotificationForUnActivity(3, CHANNEL_AFTER_3_DAYS, Application::ProductName(),
                                    "Choose your weapon and camouflage!");
}

void NotificationManager::ScheduleNotificationForDailyReward() {
  ScheduleNotificationForUnActivity(1, CHANNEL_DAILY_REWARD, Application::ProductName(),
                                    "Get your daily bonus!");
}

void NotificationManager::ScheduleNotificationForGameReminder(const std::string& channel,
                                                              const std::string& title,
                                                              const std::string& description) {
  // Date() drops the time of day: at 15:00 on 10 May, midnight plus one day plus 21 hours gives
  // 21:00 on 11 May. Even a run just after midnight gets tomorrow's evening, not today's.
  const DateTime delivery = DateTime::Now().Date() + kOneDay + std::chrono::hours(playReminderHour);
  SendNotification(title, description, delivery, std::nullopt, false, channel);
}

void NotificationManager::ScheduleNotificationForUnActivity(int daysIncrement,
                                                            const std::string& channel,
                                                            const std::string& title,
                                                            const std::string& description) {
  // Keeps the time of day: three days from 15:00 on 10 May is 15:00 on 13 May.
  SendNotification(title, description, DateTime::Now() + daysIncrement * kOneDay, std::nullopt,
                   false, channel);
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           DateTime deliveryTime, std::optional<int> badgeNumber,
                                           bool reschedule, const std::string& channelId,
                                           const std::string& smallIcon,
                                           const std::string& largeIcon) {
  std::optional<Notification> notification = manager->CreateNotification();
  // When the scheduler gives no notification, the reminder is dropped without a word to the
  // caller.
  if (!notification) return;
  notification->title = title;
  notification->body = body;
  // An empty channel falls back to the 9 PM one.
  notification->group = channelId.empty() ? CHANNEL_EVERY_DAY_9_PM : channelId;
  notification->deliveryTime = deliveryTime.Ticks();
  notification->smallIcon = smallIcon;
  notification->largeIcon = largeIcon;
  notification->badgeNumber = badgeNumber;
  manager->ScheduleNotification(*notification).reschedule = reschedule;
}

void NotificationManager::Describe(Fields& fields) {
  fields.Add("manager", manager);
  fields.Add("playReminderHour", playReminderHour);
}

void NotificationManager::OnFirstFrame() {
  StartRoutine(manager->Initialize({{CHANNEL_EVERY_DAY_9_PM, "Daily 9PM", "Let's play!"},
                                    {CHANNEL_DAILY_REWARD, "Daily Rewards", "Collect daily reward"},
                                    {CHANNEL_AFTER_3_DAYS, "Reminder Channel", "Let's play!"}}));
}

Routine NotificationManager::SetUpNotifications() {
  co_await Until([this] { return manager->Initialized(); });
  // The flag is set as it is read, so this object sets up its reminders only once.
  if (std::exchange(_notificationsRequested, true)) co_return;
  // Must come before the two calls below, or it would cancel their reminders too.
  manager->CancelAllNotifications();
  ScheduleNotification_Every_Day_Play_9PM();
  ScheduleNotification_3_days();
}
