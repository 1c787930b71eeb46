/*
 * Collects sprites, nine-slices and text as quads and passes them to a frame with equal draw
 * states side by side. A call that adds something appends its quads and then closes them into an
 * item, which gets its batch at once from its state and bounds. Items refer to quads and batches
 * by index, so the three lists only make sense together and are cleared together.
 */
#include "engine/render/overlay.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/material.h"
#include "engine/render/sprite_quads.h"

namespace {

Rect PartOf(Rect whole, Rect part) {
  return {glm::mix(whole.min, whole.max, part.min), glm::mix(whole.min, whole.max, part.max)};
}

DrawState StateOf(const Sprite& sprite) {
  return {&Material::ForSprites(), sprite.GetTexture().get()};
}

}  // namespace

void Overlay::Clear() {
  _toScreen = Mat4(1);
  _quads.clear();
  _items.clear();
  _batches.clear();
}

void Overlay::AddSprite(const Sprite& sprite, Rect area, Color color) {
  if (color.a <= 0) return;
  AppendSpriteQuads(sprite, _toScreen, area, color, _quads);
  EndItem(StateOf(sprite));
}

void Overlay::AddNineSlice(const Sprite& sprite, Rect area, Color color, float borderScale) {
  if (sprite.Border() == Vec4(0)) return AddSprite(sprite, area, color);
  const Vec2 size = area.Size();
  if (color.a <= 0 || size.x <= 0 || size.y <= 0) return;
  const Vec2 low(sprite.Border().x, sprite.Border().w);
  const Vec2 high(sprite.Border().z, sprite.Border().y);
  // Shrinks the borders of an axis that has no room for both: 8 and 8 in a width of 10 are scaled
  // by 0.625 to 5 and 5, and the middle column, now empty, is skipped below. The 1e-6 keeps an
  // axis without borders from dividing by zero.
  const Vec2 scale = glm::min(Vec2(borderScale), size / glm::max(low + high, 1e-6f));
  const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const Vec2 parts[] = {Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      const Rect part{{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}};
      if (cell.max.x <= cell.min.x || cell.max.y <= cell.min.y) continue;
      _quads.push_back(MakeQuad(_toScreen, cell, PartOf(UvOf(sprite), part), color));
    }
  }
  EndItem(StateOf(sprite));
}

void Overlay::AddText(const TextLayout& text, Vec2 corner, Color tint) {
  if (tint.a <= 0) return;
  text.AppendQuads(glm::translate(_toScreen, Vec3(corner, 0)), tint, _quads);
  EndItem(text.State());
}

void Overlay::EndItem(const DrawState& state) {
  const size_t first = _items.empty() ? 0 : _items.back().end;
  if (first == _quads.size()) return;
  Bounds bounds;
  for (size_t i = first; i < _quads.size(); ++i) {
    bounds.Add(_quads[i]);
  }
  _items.push_back({state, first, _quads.size(), bounds, BatchFor(state, bounds)});
}

/// The earliest batch of that state which is not drawn before anything the new item covers.
size_t Overlay::BatchFor(const DrawState& state, const Bounds& bounds) {
  size_t batch = 0;
  // Sharing a batch with something covered is fine, since Submit keeps the order of adding within
  // a batch. If A and C share a state and B between them has another, C joins A in batch 0, unless
  // it overlaps B in batch 1; then it opens batch 2.
  for (const Item& below : _items) {
    if (below.batch > batch && below.bounds.OverlapsInXy(bounds)) batch = below.batch;
  }
  while (batch < _batches.size() && _batches[batch] != state) ++batch;
  if (batch == _batches.size()) _batches.push_back(state);
  return batch;
}

void Overlay::Submit(Frame& frame) {
  for (size_t batch = 0; batch < _batches.size(); ++batch) {
    for (const Item& item : _items) {
      if (item.batch == batch) frame.Add(item.state, {&_quads[item.first], item.end - item.first});
    }
  }
}
