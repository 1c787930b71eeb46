/*
 * Turns the placement keys of an object into a position and into component fields.
 * `PlaceInDrawing` picks a point in the drawing's space, and `Place` takes it through `_origin`
 * into the world, adds the object's own offset, and fills in the sprite and the touch area.
 */
#include "engine/assets/drawing_placement.h"

#include <nlohmann/json.hpp>

namespace {

constexpr float kLayerSpacing = 0.1f;

void SetUnlessGiven(Json& component, const char* field, Json value) {
  // A value that the JSON already gives wins over the one derived from the drawing.
  if (!component.contains(field)) component[field] = std::move(value);
}

}  // namespace

bool DrawingPlacement::IsAskedFor(const FieldReader& object) {
  return object.Has("art") || object.Has("at") || object.Has("over") || object.Has("touch");
}

void DrawingPlacement::Place(Transform& transform, Json& json, const FieldReader& object) const {
  // Read first, because `SetPosition` overwrites it. It is added back as a local position, so the
  // offset follows the parent's axes. The transform must have a parent.
  const Vec3 offset = transform.LocalPosition();
  transform.SetPosition(_origin->TransformPoint(PlaceInDrawing(*transform.Parent(), object)));
  transform.SetLocalPosition(transform.LocalPosition() + offset);

  if (object.Has("art")) {
    const std::string sprite = _drawing->SpriteName(LayerNamed(object.Member("art")));
    // Indexing creates the component if the JSON has none, so "art" alone is enough to get a
    // renderer.
    SetUnlessGiven(json["SpriteRenderer"], "sprite", sprite);
  }
  if (object.Has("touch")) {
    const Drawing::Marker& area = MarkerNamed(object.Member("touch"));
    // The collider's offset is relative to the object, so this must come after the object has
    // reached its final position.
    const Vec3 center = transform.InverseTransformPoint(_origin->TransformPoint({area.center, 0}));
    SetUnlessGiven(json["BoxCollider2D"], "offset", {center.x, center.y});
    SetUnlessGiven(json["BoxCollider2D"], "size", {area.size.x, area.size.y});
  }
}

Vec3 DrawingPlacement::PlaceInDrawing(const Transform& parent, const FieldReader& object) const {
  // Without "art" or "at" the object stays at its parent, and "over" then changes only the depth.
  Vec3 place = _origin->InverseTransformPoint(parent.Position());
  if (object.Has("art")) {
    const Drawing::Layer& layer = LayerNamed(object.Member("art"));
    place = {layer.pivot, DepthOf(layer)};
  }
  if (object.Has("at")) place = {MarkerNamed(object.Member("at")).center, place.z};
  // Half a spacing puts the object between two layers: over layer 3, at -0.3, it gets -0.35, still
  // behind layer 4 at -0.4.
  if (object.Has("over")) place.z = DepthOf(LayerNamed(object.Member("over"))) - kLayerSpacing / 2;
  return place;
}

const Drawing::Layer& DrawingPlacement::LayerNamed(const FieldReader& name) const {
  const Drawing::Layer* layer = _drawing->FindLayer(name.AsString());
  if (!layer) name.Fail(_drawing->Name() + " has no layer \"" + name.AsString() + "\"");
  return *layer;
}

const Drawing::Marker& DrawingPlacement::MarkerNamed(const FieldReader& name) const {
  const auto marker = _drawing->markers.find(name.AsString());
  if (marker == _drawing->markers.end()) {
    name.Fail(_drawing->Name() + " has no marker \"" + name.AsString() + "\"");
  }
  return marker->second;
}

float DrawingPlacement::DepthOf(const Drawing::Layer& layer) const {
  // Subtracting the addresses gives the layer's index, so `layer` must be an element of
  // `_drawing->layers` and not a copy.
  return -kLayerSpacing * static_cast<float>(&layer - _drawing->layers.data());
}
