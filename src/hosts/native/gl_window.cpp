/*
 * Opens SDL's video, then a window, then its OpenGL ES context, each needing the one before. The
 * members are declared in that order, so they are released in reverse, also when the constructor
 * throws halfway: context, window, and SDL last.
 */
#include "hosts/native/gl_window.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace {

constexpr int kDepthBits = 24;

/// SDL falls back on these when it finds no display, and the game would run unseen.
bool IsUnseen(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// SDL reads these attributes when it creates the window and context, so they must be set before.
SDL_Window* CreateWindow(const std::string& title, Vec2Int size, Uint32 flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                          size.y, SDL_WINDOW_OPENGL | flags);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::OffScreen) {
    // Hints on the driver count only before SDL_Init. The override priority beats an
    // SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this SDL turns SIGINT and SIGTERM into quit events, and they would no longer end the
    // process by themselves.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Through GLX, a missing driver ends the process with an X error before it can be explained.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (started && (kind == Kind::OffScreen || !IsUnseen(SDL_GetCurrentVideoDriver()))) return;
  // The error text is copied before SDL_Quit.
  const std::string detail = started ? "is DISPLAY or WAYLAND_DISPLAY set?" : SDL_GetError();
  // The destructor does not run for an object whose constructor throws, so SDL is shut down here.
  SDL_Quit();
  throw std::runtime_error(fmt::format("there is no display to open a window on ({})", detail));
}

GlWindow::GlWindow(const std::string& title, Vec2Int size, Kind kind) : _video(kind) {
  const Uint32 flags =
      kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  _window.reset(CreateWindow(title, size, flags));
  // Without a window the context stays null too, so the one check below covers both failures.
  if (_window) _context.reset(SDL_GL_CreateContext(Handle()));
  if (_context) return;
  throw std::runtime_error(
      fmt::format("the graphics driver does not offer OpenGL ES 3.0 ({})", SDL_GetError()));
}

Vec2Int GlWindow::PixelSize() const {
  Vec2Int size;
  // Drawable pixels, for the viewport: a window of 800 points at a scale of 2 gives 1600 here and
  // 800 in PointSize.
  SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
  return size;
}

Vec2Int GlWindow::PointSize() const {
  Vec2Int size;
  SDL_GetWindowSize(Handle(), &size.x, &size.y);
  return size;
}
