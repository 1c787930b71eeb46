#pragma once

#include "engine/math.h"

/// The surface the game is drawn on, in pixels counted from the bottom left.
namespace Screen {

int Width();
int Height();
Vec2 Size();
/// The part of the screen that no notch or rounded corner covers.
Rect SafeArea();

/// For hosts. Makes the whole screen safe until `SetSafeArea` says otherwise.
void Resize(int width, int height);
void SetSafeArea(Rect area);

}  // namespace Screen
