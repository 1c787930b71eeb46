#pragma once

#include <type_traits>

#include "engine/assets/template.h"
#include "engine/scene/game_object.h"

namespace detail {

struct WorldPose {
  Vec3 position;
  Quat rotation;
};

/// Copies the tree under `root` and returns the copy of `wanted`, a member of that tree.
Tracked& CopyTree(GameObject& root, const Tracked& wanted, Transform* parent,
                  const WorldPose* pose);

template <class T>
Ref<T> CopyOf(T& original, Transform* parent, const WorldPose* pose) {
  GameObject& root = original.GetTransform().GetGameObject();
  return &static_cast<T&>(CopyTree(root, original, parent, pose));
}

}  // namespace detail

/// Makes a live copy of an object, or of a component's whole object, with all below it. Only
/// designer fields are copied; references into the tree come to point into the copy. The copy
/// keeps its local pose, below `parent` or at the top of the active scene.
template <std::derived_from<Tracked> T>
Ref<T> Instantiate(T& original, Transform* parent = nullptr) {
  return detail::CopyOf(original, parent, nullptr);
}

/// The same, at a world pose that is in place before the copy's hooks run.
template <std::derived_from<Tracked> T>
Ref<T> Instantiate(T& original, Vec3 position, Quat rotation, Transform* parent = nullptr) {
  const detail::WorldPose pose{position, rotation};
  return detail::CopyOf(original, parent, &pose);
}

template <class T>
Ref<T> Instantiate(const Template<T>& original, Transform* parent = nullptr) {
  return Instantiate(*original, parent);
}

template <class T>
Ref<T> Instantiate(const Template<T>& original, Vec3 position, Quat rotation,
                   Transform* parent = nullptr) {
  return Instantiate(*original, position, rotation, parent);
}
