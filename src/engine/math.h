#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// An sRGB colour with straight alpha; white unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

/// An upright rectangle between two corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

/// The blends hold `t` within 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(Color a, Color b, float t);
/// The normalised linear blend, the short way round.
Quat Lerp(Quat a, Quat b, float t);
/// Where `value` lies between `a` and `b`, within 0..1; 0 when the two are equal.
inline float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);

inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
/// `v` at length 1, or zero when it is too short to have a direction.
Vec3 Unit(Vec3 v);
inline Vec2 Unit(Vec2 v) { return Vec2(Unit(Vec3(v, 0))); }

/// The unsigned angle; 0 when either vector has no length.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

/// A turn about `axis`, of any length; no turn about a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle within [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that takes +z to `forward` and keeps +y towards `up`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
