/*
 * Turns the engine's wall clock into calendar ticks; local time is UTC plus the clock's offset.
 */
#include "foundation/utilities/date_time.h"

#include "engine/application.h"

namespace {
// 719,162 days of 864,000,000,000 ticks, from year 1 to 1970.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
}

DateTime DateTime::Now() { return UtcNow() + Application::WallClock().utcOffset; }

DateTime DateTime::UtcNow() {
  return DateTime(kUnixEpochTicks) + Application::WallClock().sinceUnixEpoch;
}
