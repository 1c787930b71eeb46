#pragma once

/// The travels at which a revolver's hammer, trigger, crane and rod count as at either end.
namespace RevolverMarks {

inline constexpr double kRest = 0.01;
inline constexpr double kFar = 0.9;

}  // namespace RevolverMarks
