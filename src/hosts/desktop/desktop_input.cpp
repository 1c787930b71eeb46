/*
 * Translates SDL events into the engine's touches, keys and shakes; whatever it has no case for is
 * dropped.
 */
#include "hosts/desktop/desktop_input.h"

#include <optional>

#include "engine/input/input_device.h"
#include "hosts/native/gl_window.h"

namespace {

constexpr int kMouseFinger = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_r:
      return Key::R;
    case SDLK_s:
      return Key::S;
    case SDLK_g:
      return Key::G;
    default:
      return std::nullopt;
  }
}

void PushKey(const SDL_KeyboardEvent& event, InputDevice& input) {
  // A held key repeats its down event, which would otherwise shake the device again and again.
  if (event.repeat) return;
  const bool down = event.state == SDL_PRESSED;
  if (event.keysym.sym == SDLK_SPACE && down) input.Shake();
  if (const auto key = KeyOf(event.keysym.sym)) input.PushKey(*key, down);
}

}  // namespace

void PushDesktopInput(const SDL_Event& event, const GlWindow& window, InputDevice& input) {
  const auto pushMouse = [&](TouchPhase phase, int x, int y) {
    const Vec2 points = window.PointSize();
    // SDL counts window points from the top, the engine pixels from the bottom. In a window of
    // 1280x720 points and 2560x1440 pixels, a click at (100, 20) becomes (100, 700), then (200,
    // 1400).
    input.PushTouch(kMouseFinger, phase, Vec2(x, points.y - y) * Vec2(window.PixelSize()) / points);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      pushMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      // Without the button there is no finger to move.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
      pushMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      PushKey(event.key, input);
      break;
  }
}
