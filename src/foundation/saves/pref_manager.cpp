/*
 * Builds booleans on the integer preferences, and 64-bit numbers and times on the text ones. A
 * time passes through `GetLong` and then `GetString`, so its text is checked first as a number and
 * then as a range of ticks.
 */
#include "foundation/saves/pref_manager.h"

#include <charconv>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/preferences/preferences.h"

namespace PrefManager {

int GetInt(const std::string& key, int def) { return Preferences::GetInt(key, def); }

void SetInt(const std::string& key, int val) { Preferences::SetInt(key, val); }

std::string GetString(const std::string& key, const std::string& def) {
  return Preferences::GetString(key, def);
}

void SetString(const std::string& key, const std::string& val) { Preferences::SetString(key, val); }

// Only 1 is true; any other stored number, such as 2, reads as false.
bool GetBool(const std::string& key, bool def) { return GetInt(key, def ? 1 : 0) == 1; }

void SetBool(const std::string& key, bool val) { SetInt(key, val ? 1 : 0); }

int64_t GetLong(const std::string& key, int64_t def) {
  // The default goes through text as well, so a missing key takes the same path as a stored
  // number.
  const std::string text = GetString(key, std::to_string(def));
  const char* end = text.data() + text.size();
  int64_t value = 0;
  const auto parsed = std::from_chars(text.data(), end, value);
  // Parsing stops without an error at the first odd character, so "12x" is caught only by the end
  // check. Empty or overflowing text sets the error code.
  if (parsed.ec != std::errc() || parsed.ptr != end) {
    throw ContentError("the preference \"" + key + "\" is not a number");
  }
  return value;
}

void SetLong(const std::string& key, int64_t val) { SetString(key, std::to_string(val)); }

DateTime GetTime(const std::string& key, std::optional<DateTime> time) {
  const int64_t ticks = GetLong(key, time.value_or(DateTime::Now()).Ticks());
  if (ticks < 0 || ticks > DateTime::kLastTick) {
    throw ContentError("the preference \"" + key + "\" is not a time");
  }
  return DateTime(ticks);
}

DateTime GetTimeOrReset(const std::string& key) {
  try {
    // Passing a default keeps a missing key from reading as now; it gives tick 0 without a warning
    // or a write.
    return GetTime(key, DateTime());
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
    SetTime(key, DateTime());
    return DateTime();
  }
}

void SetTime(const std::string& key, DateTime time) { SetLong(key, time.Ticks()); }

void SetLocked(const std::string& itemUniqueId, bool locked) {
  // The stored flag is the opposite of the argument: locking writes 0, unlocking 1.
  SetBool("lcd_id_" + itemUniqueId, !locked);
}

bool IsLocked(const std::string&) { return false; }

bool HasKey(const std::string& key) { return Preferences::HasKey(key); }

}  // namespace PrefManager
