/*
 * Turns moves such as a press, a drag or a shake into events on the shared input device, and plays
 * frames so that the game can react to them. Step is the one place that plays a frame: it moves
 * the wall clock, adds up the time, runs the engine and calls afterFrame last. Launch creates the
 * engine that Step and SetInBackground work on, and resets what was left of the run before.
 */
#include "hosts/headless/player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/boot.h"
#include "engine/errors.h"
#include "engine/input/input_device.h"
#include "engine/render/rendering.h"
#include "engine/screen.h"
#include "engine/shared.h"

namespace {

constexpr int kFingerId = 0;
constexpr int kOtherFingerId = 1;

InputDevice& Controls() { return Shared<InputDevice>(); }

}  // namespace

void Player::Launch(std::string scene) {
  _engine.emplace(_host);
  Rendering::UseDevice(_graphics, Rendering::When::OnRequest);
  _scene = std::move(scene);
  _finger = _otherFinger = std::nullopt;
  _inBackground = false;
  _host.quit = false;
  Screen::Resize(screenSize.x, screenSize.y);
  BootGame(_scene);
  Step();
}

void Player::Step() {
  if (_inBackground) throw InvalidOperation("the game is in the background");
  PassWallTime(1.0 / frameRate);
  _secondsPlayed += 1.0 / frameRate;
  PlayFrame();
  if (afterFrame) afterFrame();
}

void Player::Wait(double seconds) {
  if (_inBackground) return PassWallTime(seconds);
  for (int frame = FramesIn(seconds); frame > 0; --frame) Step();
}

// The condition is tested before the first frame and once more after the last, so one that already
// holds plays nothing.
bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int frame = FramesIn(seconds); !condition(); --frame) {
    if (frame == 0) return false;
    Step();
  }
  return true;
}

void Player::Press(Vec2 point) {
  if (_finger) throw InvalidOperation("the finger is already down");
  _finger = point;
  PushFinger(TouchPhase::Began);
}

void Player::Move(Vec2 delta, double seconds) {
  if (!_finger) throw InvalidOperation("no finger is down");
  const Vec2 start = *_finger;
  const int frames = FramesIn(seconds);
  for (int frame = 1; frame <= frames; ++frame) {
    // Each point is counted from the start instead of added to the one before, so the last lands
    // on start + delta. At 60 frames a second, 0.1 s makes 6 steps of a sixth each.
    _finger = start + delta * (static_cast<float>(frame) / frames);
    PushFinger(TouchPhase::Moved);
  }
}

void Player::Release() {
  if (!_finger) throw InvalidOperation("no finger is down");
  PushFinger(TouchPhase::Ended);
  // PushFinger still reads the position for the Ended event, so it is cleared only afterwards.
  _finger.reset();
}

void Player::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Player::Drag(Vec2 from, Vec2 delta, double seconds) {
  Press(from);
  Move(delta, seconds);
  Release();
}

void Player::ToggleOtherFinger(Vec2 point) {
  if (_otherFinger) {
    // The finger lifts where it came down; `point` counts only when it comes down.
    Controls().PushTouch(kOtherFingerId, TouchPhase::Ended, *std::exchange(_otherFinger, {}));
  } else {
    Controls().PushTouch(kOtherFingerId, TouchPhase::Began, _otherFinger.emplace(point));
  }
}

void Player::HitKey(Key key) {
  // Down and up each get a frame of their own, so the game sees the key held for one frame.
  for (const bool down : {true, false}) {
    Controls().PushKey(key, down);
    Step();
  }
}

void Player::Shake() {
  Controls().Shake();
  Step();
}

void Player::SetInBackground(bool inBackground) {
  _inBackground = inBackground;
  _engine->SetPaused(inBackground);
  if (inBackground) {
    _finger = _otherFinger = std::nullopt;
  } else {
    Step();
  }
}

void Player::Resize(Vec2Int size) {
  screenSize = size;
  Screen::Resize(size.x, size.y);
}

Bitmap Player::Screenshot() { return Rendering::Screenshot(); }

int Player::FramesIn(double seconds) const {
  // At least one frame, so even Wait(0) plays one.
  return std::max(1, static_cast<int>(std::lround(seconds * frameRate)));
}

void Player::PassWallTime(double seconds) {
  _host.now.sinceUnixEpoch +=
      std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

void Player::PushFinger(TouchPhase phase) {
  Controls().PushTouch(kFingerId, phase, *_finger);
  Step();
}
