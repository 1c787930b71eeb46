#pragma once

#include <stdexcept>
#include <string>

/// A call that the object's present state does not allow.
struct InvalidOperation : std::logic_error {
  explicit InvalidOperation(const std::string& message = "Invalid operation")
      : std::logic_error(message) {}
};

/// A call that this kind of object never supports.
struct NotImplemented : std::logic_error {
  explicit NotImplemented(const std::string& message = "Not implemented")
      : std::logic_error(message) {}
};

/// Content or stored text that can't be used. The message names the file and the place.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
