#pragma once

#include "engine/render/device/shapes.h"
#include "engine/render/renderer.h"

/// Shows a lit box, cylinder or sphere. All that share a shape and a material are one draw call.
class MeshRenderer : public Renderer {
 public:
  /// Tints this mesh alone, and costs no draw call.
  void SetColor(Color color) { _color = color; }

  void Enqueue(DrawQueue& queue) override;

 protected:
  void Describe(Fields& fields) override;

 private:
  Shape _shape = Shape::Box;
  Vec3 _size{1};
  Vec3 _center{0};
  /// For the top and the bottom, where they differ from the sides.
  Asset<Material> _topMaterial;
  Color _color;
  bool _castShadow = true;
  /// The world width of the ink along the edges, which also smooths them.
  float _outline = 0;
  Color _outlineColor{0.055f, 0.122f, 0.18f, 1};
};
