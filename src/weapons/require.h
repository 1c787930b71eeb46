#pragma once

#include "engine/errors.h"

/// For `Validate`: refuses content whose values don't fit together.
inline void Require(bool holds, const char* message) {
  if (!holds) throw ContentError(message);
}
