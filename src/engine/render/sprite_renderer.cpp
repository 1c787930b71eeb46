#include "engine/render/sprite_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_queue.h"
#include "engine/render/drop_shadow.h"
#include "engine/render/quads.h"

namespace {

/// A quad takes in this much of the sheet's empty padding, so that a turned edge stays smooth.
constexpr float kMarginTexels = 2;

Vec2 UvMargin(const Sprite& sprite) {
  return glm::min(kMarginTexels / Vec2(sprite.GetTexture()->Size()), sprite.Uv().min);
}

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("sprite", _sprite);
  fields.Add("color", _color);
  fields.Add("castShadow", _castShadow);
}

void SpriteRenderer::Enqueue(DrawQueue& queue) {
  if (!_sprite || _color.a <= 0) return;
  const Vec2 growth = 1.f + 2.f * UvMargin(*_sprite) / _sprite->Uv().Size();
  const auto grown = [&](Rect rect) { return Rect::Around(rect.Center(), rect.Size() * growth); };
  const Rect area = grown(_sprite->Bounds());
  Quad quad = MakeQuad(GetTransform().LocalToWorld(), area, grown(UvOf(*_sprite)), _color);
  const Vec2 corners[] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i].extra = Vec4(_sprite->Place() + corners[i], _sprite->Brightness(), 0);
  }

  const Material* material = MaterialOr(Material::ForSprites());
  const bool casts = _castShadow && material->Blend() != BlendMode::Additive;
  const DropShadow* shadow = casts ? DropShadow::Above(GetTransform()) : nullptr;
  queue.BeginFlat(*this, {material, _sprite->GetTexture().get()}, shadow).push_back(quad);
}
