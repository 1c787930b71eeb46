/*
 * Keeps a fixed frame of the world visible as the screen changes. OnCreate measures the screen and
 * applies the normal size; OnFrame compares the screen with the last measurement and, on a change,
 * animates to the new normal size if the old one was wanted. Size changes go through _wantedSize,
 * which is set at once even when the camera takes time to arrive.
 */
#include "interaction/camera/camera_controller.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/screen.h"
#include "foundation/routines/simple_coroutine.h"

namespace {

// No shorter than any other size animation, so that it has the last word.
constexpr float kResizeTime = 0.4f;

}  // namespace

float CameraController::CalculateSizeToFrame(Vec2 size) {
  const Vec2 screen = Screen::Size();
  // The larger need wins: a 10 by 5 frame takes 5 on a square screen, and 2.5 on one twice as wide
  // as it is high.
  return std::max(screen.y / screen.x * size.x, size.y) / 2;
}

float CameraController::Size() const { return _camera->OrthographicSize(); }

void CameraController::SetSize(float size) {
  _wantedSize = size;
  _camera->SetOrthographicSize(size);
}

void CameraController::ChangeSizeTo(float value, const Curve& curve, float time) {
  _wantedSize = value;
  const auto apply = [this, value, start = Size()](float n) {
    _camera->SetOrthographicSize(start + (value - start) * n);
  };
  StartRoutine(SimpleCoroutine::MoveTowardsEnumerator(curve, apply, {}, time));
}

void CameraController::ChangeSizeTo(float value, CurveTransition curve, float time) {
  ChangeSizeTo(value, CurveTransitions::Default()[curve], time);
}

void CameraController::ChangePosition(bool build, CurveTransition curve, float time) {
  const auto apply = [this, target = build ? kBuildX : 0](float n) {
    Vec3 position = GetTransform().LocalPosition();
    // Moves by a share of what is left, not of the whole way, so two steps at 0.5 take x from 0 to
    // 1.5 and then 2.25. It arrives when n is 1.
    position.x += (target - position.x) * n;
    GetTransform().SetLocalPosition(position);
  };
  StartRoutine(
      SimpleCoroutine::MoveTowardsEnumerator(CurveTransitions::Default()[curve], apply, {}, time));
}

void CameraController::Describe(Fields& fields) {
  fields.Add("_frameSize", _frameSize);
  fields.Add("_mode", _mode);
  fields.Watch("Size", [this] { return Size(); });
}

void CameraController::OnCreate() {
  _instance = this;
  _camera = GetComponent<Camera>();
  MeasureScreen();
  SetSize(_normalOrthographicSize);
}

void CameraController::OnFrame() {
  if (Screen::Size() == _screenSize) return;
  // Must be read before MeasureScreen replaces the normal size. The wanted size is a plain copy of
  // it, so exact equality holds.
  const bool wasNormal = _wantedSize == _normalOrthographicSize;
  MeasureScreen();
  if (wasNormal) ChangeSizeTo(_normalOrthographicSize, CurveTransition::EaseOut, kResizeTime);
  Resized.Raise();
}

void CameraController::MeasureScreen() {
  _screenSize = Screen::Size();
  _normalOrthographicSize = CalculateSizeToFrame(_frameSize);
}
