#pragma once

#include "engine/errors.h"

/// For `Validate`: refuses content whose values don't fit together.
inline void Require(bool holds, const char* message) {
  if (!holds) throw ContentError(message);
}

/// Refuses the value of `field`, which the loader names as the template wrote it.
inline void Require(bool holds, const char* field, const char* problem) {
  if (!holds) throw FieldError(field, problem);
}
