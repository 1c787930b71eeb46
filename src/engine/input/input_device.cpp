/*
 * Keeps two input queues: host events enter the raw one, and `BeginFrame` advances it, then feeds
 * its changes to the game's queue unless a block is alive.
 */
#include "engine/input/input_device.h"

#include <algorithm>

namespace {

const Vec3 kJolt{3, 0, 0};
constexpr float kGravitySettleSeconds = 1;

}  // namespace

void InputDevice::PushTouch(int fingerId, TouchPhase phase, Vec2 position) {
  _raw.PushTouch(fingerId, phase, position);
}

void InputDevice::PushKey(Key key, bool down) { _raw.PushKey(key, down); }

void InputDevice::CancelAll() {
  _raw.CancelAll();
  _shaken = false;
}

void InputDevice::BeginFrame(float deltaTime) {
  // A shake lasts one frame: at rest it reads (3, -1, 0). It stays out of `_gravity`, which
  // follows the plain reading.
  _raw.SetAcceleration(_shaken ? _acceleration + kJolt : _acceleration);
  _raw.Advance(deltaTime);
  _shaken = false;
  // Closes part of the gap each frame: 2% of it for a frame of 0.02 s.
  _gravity += (_acceleration - _gravity) * std::min(deltaTime / kGravitySettleSeconds, 1.0f);

  if (_blocks > 0) {
    // This only queues the cancellations; the `Advance` below makes them visible.
    _game.CancelAll();
    _game.SetAcceleration(_gravity);
  } else {
    PassToGame();
  }
  _game.Advance(deltaTime);
}

// Only changes are passed on, so a finger or key that went down behind a block stays unknown.
void InputDevice::PassToGame() {
  for (const Touch& touch : Raw().touches) {
    if (touch.phase == TouchPhase::Stationary) continue;
    _game.PushTouch(touch.fingerId, touch.phase, touch.position);
  }
  for (std::size_t index = 0; index < kKeyCount; ++index) {
    const KeyState& key = Raw().keys[index];
    if (key.down || key.up) _game.PushKey(static_cast<Key>(index), key.down);
  }
  _game.SetAcceleration(Raw().acceleration);
}
