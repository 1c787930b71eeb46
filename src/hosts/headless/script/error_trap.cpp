/*
 * Puts itself in front of the current log sink and collects error lines, which Check throws as one
 * message and then forgets.
 */
#include "hosts/headless/script/error_trap.h"

#include <stdexcept>

ErrorTrap::ErrorTrap() {
  _outer = Log::SetSink([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) {
      _errors += fmt::format("\n  {}", line);
    } else if (_outer) {
      _outer(level, line);
    } else {
      Log::Print(level, line);
    }
  });
}

void ErrorTrap::Check() {
  if (_errors.empty()) return;
  throw std::runtime_error("an error was logged:" + std::exchange(_errors, {}));
}
