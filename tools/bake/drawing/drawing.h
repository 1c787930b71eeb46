#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

/// A rectangle in the drawing's pixels, from the top left of its canvas. A point has no size.
struct Area {
  double x = 0, y = 0, width = 0, height = 0;

  double CenterX() const { return x + width / 2; }
  double CenterY() const { return y + height / 2; }
};

struct Layer {
  std::string name;
  std::string sheet;
  /// Left, top, right and bottom of a nine-sliced layer.
  std::array<double, 4> border{};
  /// Its resolution as a share of the drawing's.
  double scale = 1;
};

/// What an SVG file says about its layers and markers.
struct Drawing {
  enum class Use { Sprites, ClampedTexture, RepeatedTexture };

  std::string name;
  std::string svg;
  Area canvas;
  double scale = 1;
  Use use = Use::Sprites;
  bool mipmaps = true;
  std::vector<Layer> layers;
  std::map<std::string, Area> markers;

  std::optional<Area> Marker(const std::string& id) const;
};

Drawing ReadDrawing(const Path& content, const Path& source);

}  // namespace bake
