#pragma once

#include <functional>

#include "engine/render/device/graphics.h"

class Camera;
class Overlay;

/// Draws the running game on the device that its host provides.
namespace Rendering {

enum class When { EveryFrame, OnRequest };

/// For hosts; the device must outlive the engine. Until then nothing is drawn and captures are
/// blank.
void UseDevice(Graphics& device, When when = When::EveryFrame);
/// `paint` fills the overlay whenever the screen is composed.
void SetOverlayPainter(std::function<void(Overlay&)> paint);

/// The engine's drawing step.
void DrawFrame();
/// What the screen would show now, valid until the next call here. `Draws()` are its draw calls.
const Frame& ComposeScreen();

/// The screen, interface and all.
Bitmap Screenshot();
/// What the camera sees, over its clear colour, which may be transparent. No interface and no post
/// effect is in it.
Bitmap Capture(const Camera& camera, Vec2Int size);

}  // namespace Rendering
