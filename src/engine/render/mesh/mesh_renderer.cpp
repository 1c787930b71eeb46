/*
 * Turns one shape into draw queue entries: the body, in one or two parts, then its shadow and its
 * outline if wanted. One transform serves them all, and the tint travels in the instance rather
 * than in the material.
 */
#include "engine/render/mesh/mesh_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/fields.h"
#include "engine/render/draw_queue.h"
#include "engine/render/mesh/mesh_outline.h"

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("shape", _shape);
  fields.Add("size", _size);
  fields.Add("center", _center);
  fields.Add("topMaterial", _topMaterial);
  fields.Add("color", _color);
  fields.Add("castShadow", _castShadow);
  fields.Add("outline", _outline);
  fields.Add("outlineColor", _outlineColor);
}

void MeshRenderer::Enqueue(DrawQueue& queue) {
  static const Material plain("Lit", BlendMode::Opaque);
  // Scaling is applied first, so the center is an offset in the object's space that the size
  // leaves alone: with size 2 and center 1, a point at 0.5 lands at 2.
  const Mat4 toWorld = glm::scale(glm::translate(GetTransform().LocalToWorld(), _center), _size);
  const MeshInstance instance{toWorld, Pack(_color)};
  if (_topMaterial) {
    queue.AddMesh(*MaterialOr(plain), {_shape, Mesh::Faces::Sides}, instance);
    queue.AddMesh(*_topMaterial, {_shape, Mesh::Faces::Ends}, instance);
  } else {
    queue.AddMesh(*MaterialOr(plain), {_shape}, instance);
  }
  if (_castShadow) queue.AddShadowCaster(_shape, instance);
  if (_outline > 0) {
    MeshOutline(queue.GetView(), toWorld, _outline, _outlineColor).Add(_shape, queue.Outlines());
  }
}
