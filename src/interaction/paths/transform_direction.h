#pragma once

#include <array>

#include "engine/math.h"

/// The six local axes.
enum class TransformDirection { Up, Down, Left, Right, Forward, Backward };

constexpr auto EnumNames(TransformDirection) {
  return std::array{"Up", "Down", "Left", "Right", "Forward", "Backward"};
}

namespace ExtensionScript {

/// The axis as a unit vector.
Vec3 ToVector(TransformDirection direction);

}  // namespace ExtensionScript
