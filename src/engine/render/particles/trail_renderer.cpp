/*
 * Records the object's world position and draws the trail from it with no further transform.
 * Disabling clears the marks, so that no streak joins the old place to a new one.
 */
#include "engine/render/particles/trail_renderer.h"

#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "engine/render/draw_queue.h"

void TrailRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  _style.Describe(fields);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

void TrailRenderer::OnLateFrame() {
  _trail.Advance(GetTransform().Position(), Time::Delta(), _style);
}

void TrailRenderer::Enqueue(DrawQueue& queue) {
  _trail.AppendQuads(queue.GetView(), Mat4(1), _style,
                     queue.BeginFlat(*this, {MaterialOr(Material::ForLines())}));
}
