#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/math.h"

/// What the bake tool found in one SVG. Places are in world units from the drawing's origin, y up.
class Drawing : public Resource {
 public:
  static constexpr const char* kKind = "drawing";

  /// A part of a layer that was cut up to leave out its empty regions.
  struct Piece {
    /// Left, top, width and height in the texture's pixels.
    Vec4 rect;
    /// Its top left in the layer's pixels.
    Vec2 at;

    void Describe(Fields& fields);
  };

  struct Layer {
    std::string name;
    std::string texture;
    /// Left, top, width and height in the texture's pixels. In pieces, it has only a size.
    Vec4 rect;
    std::vector<Piece> pieces;
    Vec2 size;
    Vec2 center;
    Vec2 pivot;
    /// The nine-slice border: left, top, right, bottom.
    Vec4 border;
    /// The median luminance, which a camouflage is evened out by.
    float brightness = 1;

    void Describe(Fields& fields);
  };

  struct Marker {
    Vec2 center;
    Vec2 size;

    void Describe(Fields& fields);
  };

  /// Back to front.
  std::vector<Layer> layers;
  std::map<std::string, Marker> markers;

  const Layer* FindLayer(const std::string& name) const;
  std::string SpriteName(const Layer& layer) const;

 protected:
  void Describe(Fields& fields) override;
};
