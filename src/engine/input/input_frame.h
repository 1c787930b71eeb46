#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one frame, in screen pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};
  float deltaTime = 0;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The finger that came down while no other was leading. Its position outlasts its release.
struct Pointer {
  int fingerId = 0;
  Vec2 position{0};
  bool pressed = false;
  bool held = false;
  bool released = false;
  bool canceled = false;
};

enum class Key { Escape, R, S, G };
inline constexpr std::size_t kKeyCount = 4;

struct KeyState {
  bool down = false;
  bool held = false;
  bool up = false;
};

/// What the accelerometer of a phone held upright and still reads, in g.
inline const Vec3 kRestingAcceleration{0, -1, 0};

/// Everything the player does during one frame.
struct InputFrame {
  std::vector<Touch> touches;  // oldest first
  Pointer pointer;
  std::array<KeyState, kKeyCount> keys;
  Vec3 acceleration = kRestingAcceleration;

  KeyState& operator[](Key key) { return keys[static_cast<std::size_t>(key)]; }
  const KeyState& operator[](Key key) const { return keys[static_cast<std::size_t>(key)]; }
};
