#pragma once

#include "engine/render/gl/gl_graphics.h"

/// An unseen window of 1280 x 720. A frame counts as drawn once its last pixel is.
class BenchScreen : public GlGraphics {
 public:
  /// The first call opens the window, and shows it empty.
  static void Open();

  BenchScreen() { Open(); }
  void Render(const Frame& frame) override;
};
