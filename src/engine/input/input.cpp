/*
 * Answers the game's input queries from the frame that `InputDevice` has prepared, so answers hold
 * still until its next `BeginFrame`. `Raw` alone reads the unblocked frame.
 */
#include "engine/input/input.h"

#include "engine/input/input_device.h"
#include "engine/shared.h"

namespace {

const InputFrame& Game() { return Shared<InputDevice>().Game(); }

}  // namespace

namespace Input {

std::span<const Touch> Touches() { return Game().touches; }

bool PointerPressed() { return Game().pointer.pressed; }
bool PointerHeld() { return Game().pointer.held; }
bool PointerReleased() { return Game().pointer.released; }
bool PointerCanceled() { return Game().pointer.canceled; }
Vec2 PointerPosition() { return Game().pointer.position; }

bool KeyDown(Key key) { return Game()[key].down; }
bool KeyHeld(Key key) { return Game()[key].held; }
bool KeyUp(Key key) { return Game()[key].up; }

Vec3 Acceleration() { return Game().acceleration; }

const InputFrame& Raw() { return Shared<InputDevice>().Raw(); }

}  // namespace Input

// Blocks are counted, so they may overlap: with two alive, ending one still leaves input blocked.
// A change shows from the next `BeginFrame`.
InputBlock::InputBlock() { ++Shared<InputDevice>()._blocks; }
InputBlock::~InputBlock() { --Shared<InputDevice>()._blocks; }
