#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/math.h"

/// A window with a current OpenGL ES 3.0 context.
class GlWindow {
 public:
  enum class Kind { OnScreen, OffScreen };

  /// Throws, in words for the player, when there is no display or no such context.
  GlWindow(const std::string& title, Vec2Int size, Kind kind);

  SDL_Window* Handle() const { return _window.get(); }
  /// On a high-DPI display this is more than the size in the window system's points.
  Vec2Int PixelSize() const;
  Vec2Int PointSize() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video() { SDL_Quit(); }
  };

  Video _video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};
