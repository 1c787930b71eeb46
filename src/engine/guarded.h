#pragma once

#include <exception>

class Component;

void LogException(const Component* source, const std::exception& error);

/// Runs `step`. What it throws is logged, with the path of `source` if there is one, and goes no
/// further. Returns whether the step ran to its end.
template <class Step>
bool Guarded(const Component* source, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    LogException(source, error);
    return false;
  }
}
