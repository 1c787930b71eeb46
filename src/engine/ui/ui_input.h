#pragma once

#include "engine/math.h"

class TouchArea;

namespace Ui {

/// Whether that finger is over the interface in this frame. The answer is taken before the controls
/// react, so a tap that closes a panel does not also reach what the panel covered.
bool IsPointerOver(int fingerId);
/// The same for the primary pointer.
bool IsPointerOver();

/// The frontmost area that takes a touch at this screen point, or null.
TouchArea* AreaAt(Vec2 screenPoint);

/// For the engine: hands this frame's touches to the controls.
void DispatchInput();

}  // namespace Ui
