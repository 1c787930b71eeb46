#pragma once

#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/quads.h"
#include "engine/render/text/text_layout.h"

/// The flat pictures drawn over everything else, later ones on top. It is filled anew for each
/// frame, and what is added must live until that frame is drawn.
class Overlay {
 public:
  void Clear();

  /// Takes the areas added from now on to screen pixels.
  void SetTransform(const Mat4& toScreen) { _toScreen = toScreen; }

  void AddSprite(const Sprite& sprite, Rect area, Color color);
  /// Keeps the sprite's borders at `borderScale` times their world size, or less if they must.
  void AddNineSlice(const Sprite& sprite, Rect area, Color color, float borderScale);
  /// `corner` is the bottom left of the layout's box.
  void AddText(const TextLayout& text, Vec2 corner, Color tint);

  /// Adds the pictures to the current pass, reordered into few draws where they do not overlap.
  void Submit(Frame& frame);

 private:
  struct Item {
    DrawState state;
    size_t first, end;
    Bounds bounds;
    size_t batch;
  };

  /// Makes an item of the quads added since the last one.
  void EndItem(const DrawState& state);
  size_t BatchFor(const DrawState& state, const Bounds& bounds);

  Mat4 _toScreen{1};
  std::vector<Quad> _quads;
  std::vector<Item> _items;
  std::vector<DrawState> _batches;
};
