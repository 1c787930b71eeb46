#pragma once

#include <string>

#include "bake/drawing/drawing.h"
#include "bake/image/image.h"

namespace bake {

/// A layer's picture, and where it lies on the scaled canvas.
struct Cutout {
  Image image;
  PixelRect bounds;
};

/// The pixels that cover `area` once it is scaled.
PixelRect ToPixels(const Area& area, double scale);

/// Draws `region` of the scaled canvas: one layer, or everything when `layer` is empty.
Image Rasterise(const Drawing& drawing, const std::string& layer, const PixelRect& region,
                double scale);

/// Draws a layer alone and cuts it to its frame, or else to what is visible of it.
Cutout CutOut(const Drawing& drawing, const std::string& layer);

}  // namespace bake
