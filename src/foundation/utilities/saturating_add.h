#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// A sum that stops at the ends of `int`: for stored counts, which may hold any number.
inline int SaturatingAdd(int64_t a, int64_t b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(a + b, Limits::min(), Limits::max()));
}
