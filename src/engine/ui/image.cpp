/*
 * Draws a sprite over the object's rectangle, either stretched or evenly scaled about its center.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/overlay.h"

void Image::Paint(Overlay& overlay, Color& tint) {
  const Color color = _color * tint;
  // `Area` reads the sprite's size, so a missing sprite has to be ruled out first.
  if (!_sprite || color.a <= 0) return;
  overlay.AddNineSlice(*_sprite, Area(), color, _borderScale * Sprite::kPixelsPerUnit);
}

void Image::Describe(Fields& fields) {
  fields.Add("sprite", _sprite);
  fields.Add("color", _color);
  fields.Add("fit", _fit);
  fields.Add("borderScale", _borderScale);
}

Rect Image::Area() const {
  const Rect area = GetRect().LocalRect();
  if (_fit == Fit::Stretch) return area;
  const Vec2 ratio = area.Size() / _sprite->Size();
  // A 100 by 100 sprite in a 200 by 300 area is drawn 200 wide for `Inside`, and otherwise 300.
  const float scale = _fit == Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::Around(area.Center(), _sprite->Size() * scale);
}
