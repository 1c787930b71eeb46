#pragma once

#include <string_view>

#include "engine/log.h"

/// Chatter for developers, silent unless `Debug` is switched on here.
namespace Debugger {

inline constexpr bool Debug = false;

inline void Log(std::string_view message) {
  if (Debug) ::Log::Info("DEBUG_ {}", message);
}

inline void LogError(std::string_view message) {
  if (Debug) ::Log::Error("DEBUG_ {}", message);
}

}  // namespace Debugger
