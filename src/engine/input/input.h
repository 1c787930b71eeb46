#pragma once

#include <span>

#include "engine/input/input_frame.h"

/// What the player does in this frame.
namespace Input {

/// Oldest first. A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();

/// The primary pointer is the first finger, or the mouse. A cancelled press counts as released too.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
bool PointerCanceled();
Vec2 PointerPosition();

bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);

/// In g, gravity included.
Vec3 Acceleration();

/// The same regardless of any `InputBlock`: for the interface toolkit, and for whoever blocks.
const InputFrame& Raw();

}  // namespace Input

/// While one exists the game sees no touch, key or shake, and touches under way are cancelled.
/// A full-screen overlay keeps one in a `std::optional` while it shows.
class InputBlock {
 public:
  InputBlock();
  ~InputBlock();
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;
};
