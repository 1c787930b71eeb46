#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

/// A length of time in ticks of 100 nanoseconds. Every `std::chrono` duration converts to it.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

inline constexpr TimeSpan kOneDay = std::chrono::hours(24);

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

/// A moment by the calendar, as ticks since the start of year 1; that start unless told otherwise.
class DateTime {
 public:
  /// The end of year 9999.
  static constexpr int64_t kLastTick = 3'155'378'975'999'999'999;

  DateTime() = default;
  explicit DateTime(int64_t ticks) : _ticks(ticks) {}

  /// The device's local time.
  static DateTime Now();
  static DateTime UtcNow();

  int64_t Ticks() const { return _ticks; }
  /// The midnight with which this day began.
  DateTime Date() const { return DateTime(_ticks - _ticks % kOneDay.count()); }

  DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.count()); }
  TimeSpan operator-(DateTime earlier) const { return TimeSpan(_ticks - earlier._ticks); }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t _ticks = 0;
};
