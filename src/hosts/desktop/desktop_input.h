#pragma once

#include <SDL.h>

class GlWindow;
class InputDevice;

/// Passes on a mouse or keyboard event: the left button is a finger, and Space shakes the device.
void PushDesktopInput(const SDL_Event& event, const GlWindow& window, InputDevice& input);
