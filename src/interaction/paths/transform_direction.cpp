/*
 * Maps each named axis to its unit vector, negating a shared constant for the opposite directions.
 */
#include "interaction/paths/transform_direction.h"

#include <stdexcept>
#include <string>

Vec3 ExtensionScript::ToVector(TransformDirection direction) {
  switch (direction) {
    case TransformDirection::Up:
      return kUp;
    case TransformDirection::Down:
      return -kUp;
    case TransformDirection::Left:
      return -kRight;
    case TransformDirection::Right:
      return kRight;
    case TransformDirection::Forward:
      return kForward;
    case TransformDirection::Backward:
      return -kForward;
  }
  // Reached only by a number cast to the enum that matches no enumerator, such as 6.
  throw std::out_of_range("direction: " + std::to_string(static_cast<int>(direction)));
}
