#pragma once

#include "engine/render/device/bitmap.h"
#include "engine/render/device/frame.h"

/// The device that turns frames into pixels.
class Graphics {
 public:
  virtual ~Graphics() = default;

  /// Draws to the screen; showing the result is left to the host.
  virtual void Render(const Frame& frame) = 0;
  /// Draws off screen and returns the pixels, with straight alpha.
  virtual Bitmap Capture(const Frame& frame) = 0;
};

/// The device of tests and of runs that draw nothing. Its captures are transparent.
class NullGraphics : public Graphics {
 public:
  void Render(const Frame&) override {}
  Bitmap Capture(const Frame& frame) override { return Bitmap(frame.Size().x, frame.Size().y); }
};
