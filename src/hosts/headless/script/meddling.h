#pragma once

#include <string>

// What a script may do that a player can't. Both throw for what does not exist.

/// Writes `PATH.active`, `PATH:Component.field` or `pref:KEY`. The value is JSON, or else a text.
void WriteQuery(const std::string& query, const std::string& value);

/// Calls `PATH.Action` or `PATH.Action(2)`.
void CallAction(const std::string& action);
