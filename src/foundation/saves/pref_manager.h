#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/utilities/date_time.h"

/// Typed access to the preferences. A missing key reads as the caller's default.
namespace PrefManager {

int GetInt(const std::string& key, int def = 0);
void SetInt(const std::string& key, int val);
std::string GetString(const std::string& key, const std::string& def = "");
void SetString(const std::string& key, const std::string& val);
/// Stored as 1 or 0.
bool GetBool(const std::string& key, bool def = false);
void SetBool(const std::string& key, bool val);
/// Stored as decimal text; other text throws a `ContentError`.
int64_t GetLong(const std::string& key, int64_t def = 0);
void SetLong(const std::string& key, int64_t val);
/// Stored as its ticks; text that is no time throws a `ContentError`. Without a default, a missing
/// key reads as now.
DateTime GetTime(const std::string& key, std::optional<DateTime> time = std::nullopt);
/// The earliest time while there is none. A damaged one is reported and replaced by that, so that
/// it can't stop the tap or the load that asked for it.
DateTime GetTimeOrReset(const std::string& key);
void SetTime(const std::string& key, DateTime time);

void SetLocked(const std::string& itemUniqueId, bool locked);
/// Every item is free in this edition, whatever `SetLocked` has stored.
bool IsLocked(const std::string& itemUniqueId);

bool HasKey(const std::string& key);

}  // namespace PrefManager
