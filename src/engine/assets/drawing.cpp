/*
 * Ties the members of a drawing and its parts to their JSON keys, and finds and names its layers.
 * Listing `layers`, `pieces` or `markers` brings in the `Describe` of the records they hold.
 */
#include "engine/assets/drawing.h"

#include "engine/assets/fields.h"

void Drawing::Piece::Describe(Fields& fields) {
  fields.Add("rect", rect);
  fields.Add("at", at);
}

void Drawing::Layer::Describe(Fields& fields) {
  fields.Add("name", name);
  fields.Add("texture", texture);
  fields.Add("rect", rect);
  fields.Add("pieces", pieces);
  fields.Add("size", size);
  fields.Add("center", center);
  fields.Add("pivot", pivot);
  fields.Add("border", border);
  fields.Add("brightness", brightness);
}

void Drawing::Marker::Describe(Fields& fields) {
  fields.Add("center", center);
  fields.Add("size", size);
}

void Drawing::Describe(Fields& fields) {
  fields.Add("layers", layers);
  fields.Add("markers", markers);
}

const Drawing::Layer* Drawing::FindLayer(const std::string& name) const {
  // Where layers share a name, the first one, which is the furthest back, is found.
  for (const Layer& layer : layers) {
    if (layer.name == name) return &layer;
  }
  return nullptr;
}

std::string Drawing::SpriteName(const Layer& layer) const {
  // In a drawing named "tank", the layer "turret" gives "tank/turret", and a layer without a name
  // gives just "tank".
  return layer.name.empty() ? Name() : Name() + "/" + layer.name;
}
