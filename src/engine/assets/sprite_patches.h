#pragma once

#include <array>
#include <vector>

#include "engine/assets/drawing.h"

/// A point of a sprite's picture.
struct SpritePoint {
  /// From (0, 0) at the sprite's bottom left to (1, 1) at its top right.
  Vec2 place;
  Vec2 uv;
};

/// Two triangles that share the first and third point.
using SpritePatch = std::array<SpritePoint, 4>;

/// Covers the layer's pieces. Patches meet only corner to corner, as a corner that lay along
/// another's edge would open pinholes there once the sprite is turned.
std::vector<SpritePatch> PatchesOf(const Drawing::Layer& layer, Vec2 textureSize);
