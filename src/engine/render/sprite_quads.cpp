/*
 * Turns a sprite into textured quads: one for a whole sprite, otherwise one for each patch.
 */
#include "engine/render/sprite_quads.h"

void AppendSpriteQuads(const Sprite& sprite, const Mat4& transform, Rect area, Color color,
                       std::vector<Quad>& quads, float marginTexels) {
  if (sprite.IsWhole()) {
    const Vec2 margin = glm::min(marginTexels / Vec2(sprite.GetTexture()->Size()), sprite.Uv().min);
    // Area and picture grow by the same share, so the sprite keeps its scale: a margin of 0.02 on
    // a picture 0.2 wide adds a tenth per side. The cap above keeps the lower edge from passing 0.
    const Vec2 growth = margin / sprite.Uv().Size();
    const auto grown = [&](Rect rect) {
      return Rect{rect.min - rect.Size() * growth, rect.max + rect.Size() * growth};
    };
    return quads.push_back(MakeQuad(transform, grown(area), grown(UvOf(sprite)), color));
  }
  const PackedColor packed = Pack(color);
  for (const SpritePatch& patch : sprite.Patches()) {
    Quad& quad = quads.emplace_back();
    for (size_t i = 0; i < quad.size(); ++i) {
      const Vec2 place = area.min + area.Size() * patch[i].place;
      quad[i] = {transform * Vec4(place, 0, 1), patch[i].uv, packed, Vec4(0)};
    }
  }
}
