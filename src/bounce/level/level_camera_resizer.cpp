/*
 * Fits the camera's vertical field of view to the arena and the screen's shape. A fit runs when a
 * level has loaded, and on a frame where the screen's size differs from the one last fitted. It
 * measures how far points on the arena's upper edges lie off the line of sight, turns the sideways
 * angle into a vertical one, and takes the largest demand.
 */
#include "bounce/level/level_camera_resizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bounce/level/level_manager.h"
#include "engine/screen.h"

namespace Game::Bounce {
namespace {

constexpr float kVerticalMargin = 10;

// Angles don't scale in proportion to the screen's sides, but their tangents do: 45 degrees with a
// factor of 0.5 gives about 26.6, not 22.5.
float ScaleTangent(float degrees, float factor) {
  return glm::degrees(std::atan(std::tan(glm::radians(degrees)) * factor));
}

}  // namespace

void LevelCameraResizer::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_minFOV", _minFOV);
  fields.Add("_camera", _camera);
}

void LevelCameraResizer::OnEnable() {
  LevelManager::LevelLoaded.Add(this, &LevelCameraResizer::LevelManagerOnLevelLoaded);
}

// The event is static and outlives this component, so the subscription has to be taken back.
void LevelCameraResizer::OnDisable() { LevelManager::LevelLoaded.Remove(this); }

// The arena shows before its weapon has loaded, and a window may be resized at any time.
void LevelCameraResizer::OnFrame() {
  const bool hasArena = LevelManager::Instance()->GetEnvironment();
  // The fitted size starts at zero, so the first frame with an arena fits the camera without
  // waiting for the event.
  if (hasArena && _fittedScreen != Screen::Size()) LevelManagerOnLevelLoaded();
}

void LevelCameraResizer::LevelManagerOnLevelLoaded() {
  _fittedScreen = Screen::Size();
  SetVAngleForCamera(GetTargetAngleForCamera());
}

float LevelCameraResizer::GetTargetAngleForCamera() const {
  const Environment& arena = *LevelManager::Instance()->GetEnvironment();
  Vec2 widest(0);
  for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
    const Vec3 probe = arena.GetTransform().Position() + (side + kUp) * arena.Size() / 2.f;
    widest = glm::max(widest, CalculateAngleForPoint(probe));
  }
  // The conversion holds for half-angles only, so doubling comes after it. On a screen twice as
  // high as wide, 20 degrees to the side needs about 36 up, a view of 72. The margin is added to
  // the height alone.
  return std::max({2 * ToVAngle(widest.x), 2 * widest.y + kVerticalMargin, _minFOV});
}

Vec2 LevelCameraResizer::CalculateAngleForPoint(Vec3 point) const {
  // The conjugate of a unit rotation is its inverse, which brings the point into the camera's own
  // axes.
  const Vec3 seen = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
  return {AngleBetween(kForward, Vec3(seen.x, 0, seen.z)),
          AngleBetween(kForward, Vec3(0, seen.y, seen.z))};
}

float LevelCameraResizer::ToVAngle(float hAngle) {
  return ScaleTangent(hAngle, Screen::Size().y / Screen::Size().x);
}

float LevelCameraResizer::ToHAngle(float vAngle) {
  return ScaleTangent(vAngle, Screen::Size().x / Screen::Size().y);
}

// Left lies on the positive x side here, as in `GetDirectionOf`. The offset for an object's
// direction thus has the signs of its position: x and y above 0 give `UpLeft`, then two positive
// parts.
Vec2 LevelCameraResizer::GetOffSetForDirection(Direction direction) {
  constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2;
  switch (direction) {
    case Direction::UpRight:
      return {-kDiagonal, kDiagonal};
    case Direction::DownRight:
      return {-kDiagonal, -kDiagonal};
    case Direction::DownLeft:
      return {kDiagonal, -kDiagonal};
    case Direction::UpLeft:
      return {kDiagonal, kDiagonal};
  }
  throw std::out_of_range("direction");
}

// A coordinate of exactly 0 counts as right or down.
LevelCameraResizer::Direction LevelCameraResizer::GetDirectionOf(const Transform& object) {
  const Vec3 position = object.Position();
  if (position.x > 0) return position.y > 0 ? Direction::UpLeft : Direction::DownLeft;
  return position.y > 0 ? Direction::UpRight : Direction::DownRight;
}

}  // namespace Game::Bounce
