#pragma once

#include <vector>

#include "bake/image/image.h"

namespace bake {

/// Pictures packed together onto as few and as small pages as will hold them.
struct Atlas {
  struct Place {
    std::size_t page = 0;
    PixelRect rect;
  };

  std::vector<Image> pages;
  /// In the order the pictures were given.
  std::vector<Place> places;
};

/// Each picture starts at a multiple of `grid`.
Atlas PackAtlas(const std::vector<Image>& images, int grid = 1);

}  // namespace bake
