/*
 * Lays out a text in pixels and queues its quads, scaled to world units, in the object's plane.
 */
#include "engine/render/text/world_text.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/render/draw_queue.h"

void WorldText::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("text", _text);
  fields.Add("box", _box);
  _style.Describe(fields);
}

void WorldText::Enqueue(DrawQueue& queue) {
  _layout.Set(_text, _style, _box);
  DrawState state = _layout.State();
  state.material = MaterialOr(*state.material);
  const Mat4 pixels = glm::scale(GetTransform().LocalToWorld(), Vec3(1 / Sprite::kPixelsPerUnit));
  // The shift applies before the scale, so it is in pixels: it brings the box's middle, not its
  // corner, to the object.
  _layout.AppendQuads(glm::translate(pixels, Vec3(-_box / 2.f, 0)), Color(),
                      queue.BeginFlat(*this, state));
}
