#pragma once

#include <string>

#include "engine/errors.h"

/// For `Validate`: refuses content whose values don't fit together.
inline void Require(bool holds, const std::string& message) {
  if (!holds) throw ContentError(message);
}

/// Refuses the value of `field`, which the loader names as the template wrote it. The problem
/// follows the field's name, and says its value.
inline void Require(bool holds, const std::string& field, const std::string& problem) {
  if (!holds) throw FieldError(field, problem);
}
