#pragma once

#include "engine/input/input_queue.h"

/// Where a host pushes raw events, and from where the engine takes each frame's input.
class InputDevice {
 public:
  /// Positions are screen pixels from the bottom left.
  void PushTouch(int fingerId, TouchPhase phase, Vec2 position);
  void PushKey(Key key, bool down);
  /// The accelerometer's latest reading, in g.
  void SetAcceleration(Vec3 value) { _acceleration = value; }
  /// One sharp jolt, for hosts without an accelerometer.
  void Shake() { _shaken = true; }
  void CancelAll();

  void BeginFrame(float deltaTime);

  /// All that the player does, and the part of it that no `InputBlock` keeps from the game.
  const InputFrame& Raw() const { return _raw.Frame(); }
  const InputFrame& Game() const { return _game.Frame(); }

 private:
  friend class InputBlock;

  void PassToGame();

  InputQueue _raw;
  InputQueue _game;
  Vec3 _acceleration = kRestingAcceleration;
  Vec3 _gravity = kRestingAcceleration;  // the acceleration with all shaking smoothed away
  bool _shaken = false;
  int _blocks = 0;
};
