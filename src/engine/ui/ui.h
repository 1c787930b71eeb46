#pragma once

class Overlay;

/// The interface toolkit's share of the engine's frame; its input is in ui_input.h.
namespace Ui {

/// Fits the canvases to the screen and brings all that stands on them to its place.
void LayOut();
/// Adds the pictures of every canvas, back to front.
void Paint(Overlay& overlay);

}  // namespace Ui
