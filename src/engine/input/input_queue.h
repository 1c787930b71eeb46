#pragma once

#include <vector>

#include "engine/input/input_frame.h"

/// Spreads raw events over frames so that none is lost: a finger shows one phase a frame, so a
/// flick shorter than a frame begins, moves and ends in three.
class InputQueue {
 public:
  void PushTouch(int fingerId, TouchPhase phase, Vec2 position);
  void PushKey(Key key, bool down);

  /// Drops what is waiting; the next frame cancels every touch and lets go of every key.
  void CancelAll();

  void Advance(float deltaTime);
  const InputFrame& Frame() const { return _frame; }
  void SetAcceleration(Vec3 value) { _frame.acceleration = value; }

 private:
  struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
  };
  struct KeyEvent {
    Key key;
    bool down;
  };

  void AdvanceTouches(float deltaTime);
  void AdvancePointer();
  void AdvanceKeys();
  /// These return false when the event has to wait for a later frame.
  bool Apply(const TouchEvent& event);
  bool Apply(const KeyEvent& event);

  InputFrame _frame;
  std::vector<TouchEvent> _touchEvents;
  std::vector<KeyEvent> _keyEvents;
};
