/*
 * Maps content names to component types, refusing a name already taken by another type.
 */
#include "engine/scene/component_registry.h"

#include <map>

#include "engine/errors.h"

namespace {
std::map<std::string, const ComponentType*, std::less<>> types;
}

void ComponentRegistry::Add(ComponentType& type, std::string name) {
  // `emplace` leaves an existing entry alone, so adding the same type again under its name passes.
  if (types.emplace(name, &type).first->second != &type) {
    throw InvalidOperation("Two component classes are named " + name);
  }
  type.name = std::move(name);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}
