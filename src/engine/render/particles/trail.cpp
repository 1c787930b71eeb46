/*
 * Keeps the way of a mover as up to 20 aged marks and turns them into a ribbon that narrows and
 * fades to nothing.
 */
#include "engine/render/particles/trail.h"

#include <algorithm>

#include "engine/assets/fields.h"

void TrailStyle::Describe(Fields& fields) {
  fields.Add("time", time);
  fields.Add("width", width);
  fields.Add("glow", glow);
  fields.Add("color", color);
}

void Trail::Advance(Vec3 position, float seconds, const TrailStyle& style) {
  // The first mark moves along, which leaves 18 gaps between the 19 dropped ones, so a full array
  // reaches back at least `time`. For 0.25 seconds, the gaps are at least about 0.014 seconds.
  const float spacing = style.time / (kCapacity - 2);
  if (_count < 2 || _marks[1].age - _marks[0].age >= spacing) {
    _count = std::min(_count + 1, kCapacity);
    std::copy_backward(_marks.begin(), _marks.begin() + _count - 1, _marks.begin() + _count);
  }
  for (int i = 1; i < _count; ++i) _marks[i].age += seconds;
  _marks[0] = {position, 0};
}

void Trail::AppendQuads(const View& view, const Mat4& toWorld, const TrailStyle& style,
                        std::vector<Quad>& quads) const {
  std::array<StrokePoint, kCapacity> points;
  size_t count = 0;
  // Tests the previous mark's age, so that the first mark past `time` is still taken and ends the
  // ribbon with zero width and alpha.
  for (int i = 0; i < _count && (i == 0 || _marks[i - 1].age < style.time); ++i) {
    if (i > 0 && _marks[i].position == _marks[i - 1].position) continue;
    const float left = 1 - Clamp01(_marks[i].age / style.time);
    points[count++] = {toWorld * Vec4(_marks[i].position, 1), style.width * left,
                       Pack(style.color.WithAlpha(style.color.a * left))};
  }
  Stroke::AddRibbon(view, {points.data(), count}, style.glow, quads);
}
