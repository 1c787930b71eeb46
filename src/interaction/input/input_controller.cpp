/*
 * Follows the first touch and filters the accelerometer once a frame. The touch drives a small
 * state machine: every change goes through `SetCurrentState`, which raises the end events of the
 * old state before the start events of the new one. Shakes take a separate path and leave that
 * state alone.
 */
#include "interaction/input/input_controller.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/shared.h"
#include "engine/ui/ui_input.h"

namespace {

constexpr float kLowPassFilterFactor = InputController::ACCELEROMETER_UPDATE_INTERVAL /
                                       InputController::LOW_PASS_KERNEL_WIDTH_IN_SECONDS;

struct ShakeEvent : Event<> {};

}  // namespace

InputController::StaticEvents& InputController::Static() { return Shared<StaticEvents>(); }

Event<>& InputController::ShakeDetected() { return Shared<ShakeEvent>(); }

void InputController::SetCurrentState(State state) {
  // The new state is stored before any event goes out, so a listener that reads it already sees
  // the change. Setting the same state again raises nothing.
  const State old = std::exchange(_currentState, state);
  if (state == old) return;

  if (old == State::Zoom) {
    ZoomEnd.Raise();
    Static()._ZoomEnd.Raise();
  } else if (old == State::Drag) {
    DragEnd.Raise(_draggingVelocity);
    Static()._DragEnd.Raise(_draggingVelocity);
  }

  if (state == State::Zoom) {
    ZoomStart.Raise();
    Static()._ZoomStart.Raise();
  } else if (state == State::Drag) {
    BeginDrag();
  }
}

void InputController::InitShake() { _lowPassValue = Input::Acceleration(); }

void InputController::Describe(Fields& fields) {
  fields.Add("_shakeDetectionThreshold", _shakeDetectionThreshold);
  fields.Watch("CurrentState", _currentState);
}

void InputController::OnFrame() {
  FollowFirstTouch();
  FilterShake();
}

void InputController::FollowFirstTouch() {
  const auto touches = Input::Touches();
  if (touches.empty() || Ui::IsPointerOver(touches.front().fingerId)) {
    SetCurrentState(State::None);
  } else {
    Follow(touches.front());
  }
}

void InputController::Follow(const Touch& touch) {
  const bool dragging = _currentState == State::Drag;
  // A drag needs a touch that begins off the UI; a finger that slides in from the UI is ignored
  // until it is lifted.
  if (!dragging && touch.phase == TouchPhase::Began) {
    SetCurrentState(State::Drag);
  } else if (dragging && touch.phase == TouchPhase::Moved) {
    _draggingVelocity = touch.deltaTime > 0 ? touch.delta / touch.deltaTime : Vec2(0);
    Drag.Raise(touch.delta);
  } else if (dragging && touch.IsOver()) {
    SetCurrentState(State::None);
  } else {
    // A finger that rests loses its speed, so lifting it after a pause does not report the speed
    // of its last move.
    _draggingVelocity = Vec2(0);
  }
}

void InputController::BeginDrag() {
  if (!_camera) _camera = Camera::Main();
  if (!_camera) return Log::Debug("Camera Null");

  const Vec3 point = _camera->ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0));
  const BoxCollider2D* collider = Physics::OverlapPoint(Vec2(point));
  GameObject* touched = collider ? &collider->GetGameObject() : nullptr;
  DragStart.Raise(touched);
  Static()._OnDragStart.Raise(touched);
}

void InputController::FilterShake() {
  const Vec3 acceleration = Input::Acceleration();
  _lowPassValue = Lerp(_lowPassValue, acceleration, kLowPassFilterFactor);
  const float squaredThreshold = _shakeDetectionThreshold * _shakeDetectionThreshold;
  // With a threshold of 1, a sudden jump of 1.2 g moves the filter by 1.2 / 60 = 0.02 and leaves
  // 1.18, whose square of 1.39 counts as a shake.
  if (SqrLength(acceleration - _lowPassValue) < squaredThreshold) return;
  Log::Debug("Shake Detected");
  ShakeDetected().Raise();
}
