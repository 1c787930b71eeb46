/*
 * Looks layer names up in the current project and joins them into bit masks.
 */
#include "engine/scene/layers.h"

#include "engine/assets/project.h"
#include "engine/errors.h"

int Layers::FromName(std::string_view name) {
  const auto& layers = Project::Current().layers;
  const auto found = layers.find(std::string(name));
  if (found == layers.end()) throw ContentError("no layer is named \"" + std::string(name) + "\"");
  return found->second;
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  // Layers 0 and 3 give binary 1001, which is 9. A repeated name changes nothing, and no names
  // give 0.
  for (const std::string_view name : names) mask |= LayerMask{1} << FromName(name);
  return mask;
}
