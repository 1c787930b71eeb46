/*
 * Vector, colour and rotation helpers over glm that handle degenerate input such as zero lengths
 * and rounding errors.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kSmallestLengthProduct = 1e-15f;
constexpr float kSameRotationDot = 0.999999f;
constexpr float kGimbalLockSine = 0.99999f;

float PositiveDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  const float wrapped = degrees < 0 ? degrees + 360 : degrees;
  // A tiny negative angle plus 360 rounds to exactly 360 in a float, which has to become 0.
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation, so a negative dot product flips `b` to
  // blend the short way.
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target >= current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  const float distance = glm::distance(current, target);
  // The zero test keeps a negative `maxDelta` from dividing by zero.
  if (distance == 0 || distance <= maxDelta) return target;
  return current + (target - current) * (maxDelta / distance);
}

Vec3 Unit(Vec3 v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
  if (std::sqrt(SqrLength(a) * SqrLength(b)) < kSmallestLengthProduct) return 0;
  // The arc cosine of the dot product would lose the small angles of a slow drag.
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(Quat a, Quat b) {
  // Rounding can lift the dot product above 1, where `acos` gives NaN.
  const float dot = std::min(std::abs(glm::dot(a, b)), 1.f);
  // Angles under about 0.16 degrees count as 0.
  return dot > kSameRotationDot ? 0 : glm::degrees(2 * std::acos(dot));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const float length = glm::length(axis);
  return length > 0 ? glm::angleAxis(glm::radians(degrees), axis / length) : Quat();
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

// Reads the angles off the matrix that `FromEuler` builds, where `m[2][1]` is minus the sine of x.
// glm indexes the column first.
Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sineX = glm::clamp(-m[2][1], -1.f, 1.f);
  const float x = PositiveDegrees(std::asin(sineX));
  // Within about 0.26 degrees of straight up or down, y and z turn about nearly the same axis, so
  // y takes the whole turn and z is 0.
  if (std::abs(sineX) > kGimbalLockSine) {
    return {x, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  }
  return {x, PositiveDegrees(std::atan2(m[2][0], m[2][2])),
          PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Unit(forward);
  if (z == Vec3(0)) return Quat();
  Vec3 x = Unit(glm::cross(up, z));
  // When `up` is parallel to `forward`, another axis stands in. The choice by `z.z` is never
  // parallel to `z`: looking along (0, 1, 0) uses `kForward` and gives x = (-1, 0, 0).
  if (x == Vec3(0)) x = Unit(glm::cross(std::abs(z.z) < 0.5f ? kForward : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}
