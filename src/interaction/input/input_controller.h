#pragma once

#include <array>

#include "engine/input/input_frame.h"
#include "engine/scene/component.h"
#include "interaction/input/interaction_provider.h"

class Camera;

/// Makes drags of the first finger, and tells when the phone is shaken.
class InputController : public Component, public IInteractionProvider {
 public:
  /// No gesture enters `Zoom`; only `SetCurrentState` can.
  enum class State { None, Drag, Zoom };
  friend constexpr auto EnumNames(State) { return std::array{"None", "Drag", "Zoom"}; }

  static constexpr float ACCELEROMETER_UPDATE_INTERVAL = 1.f / 60;
  static constexpr float LOW_PASS_KERNEL_WIDTH_IN_SECONDS = 1;

  /// Twins of the controller's events, for listeners that outlive any one controller.
  struct StaticEvents {
    Event<GameObject*> _OnDragStart;
    Event<Vec2> _DragEnd;
    Event<Vec2> _Drag;
    Event<> _ZoomStart;
    Event<> _ZoomEnd;
    Event<float> _Zoom;
  };

  Event<> ZoomStart;
  Event<> ZoomEnd;
  Event<float> Zoom;

  /// The controller created last; may be null.
  static Ref<InputController> Instance() { return _instance; }
  static StaticEvents& Static();
  /// Raised on every frame of a shake.
  static Event<>& ShakeDetected();
  static State GetCurrentState() { return _instance->CurrentState(); }

  State CurrentState() const { return _currentState; }
  void SetCurrentState(State state);
  /// In pixels a second.
  Vec2 DraggingVelocity() const { return _draggingVelocity; }

  /// Starts the shake filter from the present acceleration.
  void InitShake();

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override { _instance = this; }
  void OnFirstFrame() override { InitShake(); }
  void OnFrame() override;
  void OnDisable() override { SetCurrentState(State::None); }

 private:
  void FollowFirstTouch();
  void Follow(const Touch& touch);
  void BeginDrag();
  void FilterShake();

  static inline Ref<InputController> _instance;

  State _currentState = State::None;
  Vec2 _draggingVelocity{0};
  Ref<Camera> _camera;
  /// In g.
  float _shakeDetectionThreshold = 1;
  Vec3 _lowPassValue{0};
};
