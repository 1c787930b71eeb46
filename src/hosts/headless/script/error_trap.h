#pragma once

#include <string>

#include "engine/log.h"

/// Holds back the errors that are logged while it exists; other lines pass on.
class ErrorTrap {
 public:
  ErrorTrap();
  ~ErrorTrap() { Log::SetSink(std::move(_outer)); }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  /// Throws the errors logged since the last call, if there are any.
  void Check();

 private:
  Log::Sink _outer;
  std::string _errors;
};
