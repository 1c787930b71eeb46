/*
 * Opens the window, boots the game and plays it until the host is told to quit. Each turn of the
 * loop waits for the frame, handles the pending events, fits the screen to the window, steps the
 * engine and shows the picture. While the window is minimised or hidden the loop blocks on events
 * instead, with the engine paused.
 */
#include <cstdio>
#include <exception>

#include "app/boot.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/input/input_device.h"
#include "engine/render/gl/gl_graphics.h"
#include "engine/render/rendering.h"
#include "engine/screen.h"
#include "engine/shared.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/desktop_input.h"
#include "hosts/desktop/frame_pacer.h"
#include "hosts/native/gl_window.h"

namespace {

constexpr const char* kTitle = "Dry Fire";
constexpr Vec2Int kFirstSize{1280, 720};
constexpr Vec2Int kSmallestSize{480, 270};

/// The game in a window.
class DesktopGame {
 public:
  DesktopGame() {
    SDL_SetWindowMinimumSize(_window.Handle(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    Rendering::UseDevice(_graphics);
    // Done before booting, so that the game starts with the window's real size.
    FitScreen();
    BootGame();
  }

  void Run() {
    while (!_host.HasQuit()) {
      // Events are read after the wait, so that a frame shows the newest position of the finger.
      const float seconds = _pacer.WaitForFrame(Application::TargetFrameRate());
      for (SDL_Event event; NextEvent(event);) Handle(event);
      FitScreen();
      _engine.Step(seconds);
      SDL_GL_SwapWindow(_window.Handle());
    }
  }

 private:
  /// In the background this waits, so no frame is played.
  bool NextEvent(SDL_Event& event) const {
    // A quit ends the blocking, as no further event might come to wake it.
    return _minimised && !_host.HasQuit() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event);
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) _host.Quit();
    if (event.type == SDL_WINDOWEVENT) Handle(event.window);
    if (!_minimised) PushDesktopInput(event, _window, Shared<InputDevice>());
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return SetMinimised(false);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // Key releases go to another window from now on, so whatever is held is let go here.
        return Shared<InputDevice>().CancelAll();
    }
  }

  void SetMinimised(bool minimised) {
    _minimised = minimised;
    _engine.SetPaused(minimised);
  }

  void FitScreen() {
    const Vec2Int size = _window.PixelSize();
    Screen::Resize(size.x, size.y);
  }

  // The order matters: the window comes first and so is destroyed last, after the graphics, and
  // the engine is built on the host.
  GlWindow _window{kTitle, kFirstSize, GlWindow::Kind::OnScreen};
  GlGraphics _graphics;
  DesktopHost _host;
  Engine _engine{_host};
  FramePacer _pacer;
  bool _minimised = false;
};

}  // namespace

int main() {
  try {
    DesktopGame().Run();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s can't run: %s\n", kTitle, error.what());
    return 1;
  }
}
