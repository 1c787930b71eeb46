/*
 * Turns the pieces of a layer into four-point patches. Each piece's outline takes in the
 * neighbouring corners that touch it, and the piece is then either one patch or a fan around its
 * centre.
 */
#include "engine/assets/sprite_patches.h"

#include <algorithm>

namespace {

std::array<Vec2, 4> CornersOf(const Drawing::Piece& piece) {
  const Vec2 size(piece.rect.z, piece.rect.w);
  // Top left, top right, bottom right, bottom left, with y growing downwards.
  return {piece.at, piece.at + Vec2(size.x, 0), piece.at + size, piece.at + Vec2(0, size.y)};
}

/// The piece's corners and those of its neighbours that touch it, in order around it.
std::vector<Vec2> OutlineOf(const Drawing::Piece& piece, const Drawing::Layer& layer) {
  const std::array<Vec2, 4> own = CornersOf(piece);
  std::vector<Vec2> outline;
  for (const Drawing::Piece& other : layer.pieces) {
    for (const Vec2& corner : CornersOf(other)) {
      // Clamping leaves a point unchanged only if it lies within the piece or on its edge. The
      // piece's own corners pass too, as it is among the layer's pieces.
      if (glm::clamp(corner, own[0], own[2]) == corner) outline.push_back(corner);
    }
  }
  const auto angle = [center = (own[0] + own[2]) / 2.f](Vec2 point) {
    return std::atan2(center.y - point.y, point.x - center.x);
  };
  std::sort(outline.begin(), outline.end(), [&](Vec2 a, Vec2 b) { return angle(a) < angle(b); });
  // Equal corners have equal angles, so sorting has put them side by side.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  return outline;
}

}  // namespace

std::vector<SpritePatch> PatchesOf(const Drawing::Layer& layer, Vec2 textureSize) {
  std::vector<SpritePatch> patches;
  for (const Drawing::Piece& piece : layer.pieces) {
    const auto point = [&](Vec2 pixel) {
      // `place` flips y to count from the bottom. For the texture, a pixel keeps its offset within
      // the piece: with the piece at (10, 20) and its rect starting at (100, 0), pixel (20, 30) is
      // read from (110, 10).
      return SpritePoint{{pixel.x / layer.rect.z, 1 - pixel.y / layer.rect.w},
                         (Vec2(piece.rect) + pixel - piece.at) / textureSize};
    };
    const std::vector<Vec2> outline = OutlineOf(piece, layer);
    // An index past the end wraps to the first point, which closes the fan.
    const auto around = [&](size_t i) { return point(outline[i < outline.size() ? i : 0]); };
    if (outline.size() == 4) {
      patches.push_back({around(0), around(1), around(2), around(3)});
      continue;
    }
    const SpritePoint center = point(piece.at + Vec2(piece.rect.z, piece.rect.w) / 2.f);
    // Each patch covers two outline edges. Five points give three patches, the last of which has
    // one triangle without area.
    for (size_t i = 0; i < outline.size(); i += 2) {
      patches.push_back({center, around(i), around(i + 1), around(i + 2)});
    }
  }
  return patches;
}
