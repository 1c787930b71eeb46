#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// The component classes that content may name.
namespace ComponentRegistry {

void Add(ComponentType& type, std::string name);
/// Null for a name that no class carries.
const ComponentType* Find(std::string_view name);

}  // namespace ComponentRegistry

template <class T>
void RegisterComponent(std::string name) {
  ComponentRegistry::Add(Component::TypeOf<T>(), std::move(name));
}
