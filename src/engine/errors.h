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

/// A value of one field that a component refuses. Named apart, the field can be told as the
/// template wrote it: by the param that gave its value, where one did.
struct FieldError : ContentError {
  FieldError(const std::string& field, const std::string& problem)
      : ContentError(field + " " + problem), field(field), problem(problem) {}

  std::string field;
  std::string problem;
};
