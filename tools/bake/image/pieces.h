#pragma once

#include <vector>

#include "bake/image/image.h"

namespace bake {

/// The side of the square that makes one pixel of the smallest mipmap.
constexpr int kMipmapCell = 8;

/// Rectangles of whole cells that do not overlap, and hold all that is visible with a little room
/// around it. They are chosen to take little space once each has a border of one cell.
std::vector<PixelRect> CutIntoPieces(const Image& image);

}  // namespace bake
