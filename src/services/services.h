#pragma once

#include <memory>
#include <utility>

#include "engine/errors.h"
#include "engine/shared.h"

/// Finds the run's implementation of each outside service by its interface. Main thread only.
namespace Services {

template <class Interface>
bool Has() {
  return Shared<std::unique_ptr<Interface>>() != nullptr;
}

template <class Interface>
Interface& Get() {
  if (!Has<Interface>()) throw InvalidOperation("The service is not installed");
  return *Shared<std::unique_ptr<Interface>>();
}

/// Puts a new `Implementation` behind `Interface` for the rest of the run, in place of any other.
/// A service is replaced only before the game first uses it.
template <class Interface, class Implementation, class... Args>
Implementation& Install(Args&&... args) {
  auto& slot = Shared<std::unique_ptr<Interface>>();
  slot = std::make_unique<Implementation>(std::forward<Args>(args)...);
  return static_cast<Implementation&>(*slot);
}

template <class Interface, class Implementation>
void InstallIfMissing() {
  if (!Has<Interface>()) Install<Interface, Implementation>();
}

}  // namespace Services
