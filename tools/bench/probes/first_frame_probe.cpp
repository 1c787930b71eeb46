// Preloaded into the game, this takes the place of two of SDL's functions: the game may run without
// a display, and ends at its first frame, saying when that was drawn.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <GLES3/gl3.h>
#include <SDL.h>

const char* SDL_GetCurrentVideoDriver() { return "probe"; }

void SDL_GL_SwapWindow(SDL_Window*) {
  glFinish();
  const std::chrono::duration<double, std::milli> now =
      std::chrono::steady_clock::now().time_since_epoch();
  std::printf("drawn_at_ms %f\n", now.count());
  std::fflush(stdout);
  std::_Exit(0);
}
