/*
 * Draws into one shared off-screen window, and waits for the GPU so that timings include its work.
 */
#include "bench/rig/bench_screen.h"

#include <GLES3/gl3.h>

#include "hosts/native/gl_window.h"

void BenchScreen::Open() {
  static const GlWindow window("", {1280, 720}, GlWindow::Kind::OffScreen);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFinish();
}

void BenchScreen::Render(const Frame& frame) {
  GlGraphics::Render(frame);
  glFinish();
}
