/*
 * Queues a sprite as quads in world space, together with its material, its texture and the drop
 * shadow that it belongs to, if any. The quads are built in the object's own plane first, because
 * the shader's extra data needs those local positions.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_queue.h"
#include "engine/render/drop_shadow.h"
#include "engine/render/sprite_quads.h"

namespace {

/// A quad takes in this much of the sheet's empty padding, so that a turned edge stays smooth.
constexpr float kMarginTexels = 2;

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("sprite", _sprite);
  fields.Add("color", _color);
  fields.Add("castShadow", _castShadow);
}

void SpriteRenderer::Enqueue(DrawQueue& queue) {
  if (!_sprite || _color.a <= 0) return;
  const Material* material = MaterialOr(Material::ForSprites());
  // An additive sprite casts no shadow, whatever its setting.
  const bool casts = _castShadow && material->Blend() != BlendMode::Additive;
  const DropShadow* shadow = casts ? DropShadow::Above(GetTransform()) : nullptr;
  std::vector<Quad>& quads =
      queue.BeginFlat(*this, {material, _sprite->GetTexture().get()}, shadow);
  // The loop below must touch only the quads added here, not those the list already held.
  const size_t first = quads.size();
  AppendSpriteQuads(*_sprite, Mat4(1), _sprite->Bounds(), _color, quads, kMarginTexels);

  const Mat4 toWorld = GetTransform().LocalToWorld();
  for (Quad& quad : std::span(quads).subspan(first)) {
    for (Vertex& vertex : quad) {
      // Has to come before the next line, which overwrites the local position.
      vertex.extra = Vec4(_sprite->Place() + Vec2(vertex.position), _sprite->Brightness(), 0);
      vertex.position = toWorld * Vec4(vertex.position, 1);
    }
  }
}
