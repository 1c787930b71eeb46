#pragma once

#include "engine/assets/drawing.h"
#include "engine/assets/field_reader.h"
#include "engine/scene/transform.h"

/// Places objects by the layers and markers of a drawing: the keys "art", "at", "over" and "touch".
class DrawingPlacement {
 public:
  /// `origin` stands at the drawing's origin.
  DrawingPlacement(Asset<Drawing> drawing, const Transform& origin)
      : _drawing(std::move(drawing)), _origin(&origin) {}

  static bool IsAskedFor(const FieldReader& object);
  /// Moves `transform`, whose own position counts as an offset, and adds to `json` the components
  /// that the keys stand for. `object` reads that same JSON.
  void Place(Transform& transform, Json& json, const FieldReader& object) const;

 private:
  Vec3 PlaceInDrawing(const Transform& parent, const FieldReader& object) const;
  const Drawing::Layer& LayerNamed(const FieldReader& name) const;
  const Drawing::Marker& MarkerNamed(const FieldReader& name) const;
  float DepthOf(const Drawing::Layer& layer) const;

  Asset<Drawing> _drawing;
  const Transform* _origin;
};
