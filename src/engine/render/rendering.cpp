/*
 * Composes frames and hands them to the current device. The functions share one state, whose
 * overlay is cleared and painted again for each composed screen, so a screenshot runs the painter
 * too. Capturing a camera's view goes past the overlay.
 */
#include "engine/render/rendering.h"

#include "engine/guarded.h"
#include "engine/render/frame_composer.h"
#include "engine/screen.h"
#include "engine/shared.h"

namespace {

struct RenderingState {
  NullGraphics noDevice;
  // Never null from the start, so calls made before UseDevice reach the empty device.
  Graphics* device = &noDevice;
  Rendering::When when = Rendering::When::OnRequest;
  std::function<void(Overlay&)> paintOverlay;
  Overlay overlay;
  FrameComposer composer;
};

RenderingState& State() { return Shared<RenderingState>(); }

}  // namespace

void Rendering::UseDevice(Graphics& device, When when) {
  State().device = &device;
  State().when = when;
}

void Rendering::SetOverlayPainter(std::function<void(Overlay&)> paint) {
  State().paintOverlay = std::move(paint);
}

void Rendering::DrawFrame() {
  // With OnRequest nothing is composed here and the painter does not run.
  if (State().when == When::EveryFrame) State().device->Render(ComposeScreen());
}

const Frame& Rendering::ComposeScreen() {
  RenderingState& state = State();
  state.overlay.Clear();
  if (state.paintOverlay) Guarded(nullptr, [&] { state.paintOverlay(state.overlay); });
  return state.composer.ComposeScreen({Screen::Width(), Screen::Height()}, state.overlay);
}

Bitmap Rendering::Screenshot() { return State().device->Capture(ComposeScreen()); }

Bitmap Rendering::Capture(const Camera& camera, Vec2Int size) {
  return State().device->Capture(State().composer.ComposeView(camera, size));
}
