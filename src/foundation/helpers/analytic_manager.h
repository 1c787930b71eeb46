#pragma once

#include <map>

#include "engine/log.h"
#include "foundation/bases/singleton.h"

/// Takes analytics events. They go to the debug log and never leave the device.
class AnalyticManager : public Singleton<AnalyticManager> {
 public:
  static void CustomEvent(const std::string& eventName,
                          const std::map<std::string, std::string>& eventData = {}) {
    std::string details;
    for (const auto& [name, value] : eventData) details += " " + name + "=" + value;
    Log::Debug("Analytics: {}{}", eventName, details);
  }
};
