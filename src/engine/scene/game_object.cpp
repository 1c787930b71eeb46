/*
 * Implements the nodes of the scene tree: creation, lookup by path and the spread of activity.
 * Creation, activity changes and destruction go through the shared `World`. An object is active
 * when its own flag and all those above it are set and its root is not inert.
 * `CollectActivityChanges` only updates flags and gathers the affected components, and runs no
 * hooks itself.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/shared.h"

GameObject::GameObject(std::string name) : _name(std::move(name)) {
  // The transform is a member and not in `_components`, so it gets its type and back pointers
  // here.
  Attach(_transform, Component::TypeOf<Transform>());
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  GameObject& object = Shared<World>().CreateInert(std::move(name));
  // Set while the object is still inert, so hooks that run on coming to life see the final layer.
  if (parent) object._layer = parent->GetGameObject()._layer;
  Shared<World>().BringToLife(object, parent);
  return object;
}

std::string GameObject::Path() const {
  const Transform* parent = _transform.Parent();
  return parent ? parent->GetGameObject().Path() + "/" + _name : _name;
}

bool GameObject::PathEndsWith(std::string_view pathEnd) const {
  const size_t slash = pathEnd.rfind('/');
  if (slash == std::string_view::npos) return pathEnd == _name;
  const Transform* parent = _transform.Parent();
  // For "bolt/handle" this object must be named "handle" and its parent's path must end with
  // "bolt". Names match whole, so "olt/handle" fails.
  return parent && pathEnd.substr(slash + 1) == _name &&
         parent->GetGameObject().PathEndsWith(pathEnd.substr(0, slash));
}

void GameObject::SetActive(bool active) {
  if (IsDestroyed() || active == _activeSelf) return;
  _activeSelf = active;
  RefreshActivity();
}

Component& GameObject::AddComponent(const ComponentType& type) {
  // The reference is to the component itself, not to its slot, so it holds even if a hook adds
  // more components and the vector grows.
  Component& component = *_components.emplace_back(type.create());
  Attach(component, type);
  // On a destroyed object the newcomer is marked too, which keeps `SyncActivity` from running its
  // hooks.
  if (IsDestroyed()) component.MarkDestroyed();
  component.SyncActivity();
  return component;
}

std::vector<GameObject*> GameObject::FindNearest(std::string_view pathEnd) {
  std::vector<GameObject*> found;
  std::vector<Transform*> level = _transform.Children();
  // Goes down level by level and stops after the first with a match, so all matches of that depth
  // are returned. This object is never a result, but its name may count in the path.
  while (found.empty() && !level.empty()) {
    for (const Transform* node : std::exchange(level, {})) {
      if (node->GetGameObject().PathEndsWith(pathEnd)) found.push_back(&node->GetGameObject());
      for (size_t i = 0; i < node->ChildCount(); ++i) level.push_back(&node->Child(i));
    }
  }
  return found;
}

GameObject* GameObject::Find(std::string_view pathEnd) {
  const std::vector<GameObject*> found = FindNearest(pathEnd);
  return found.empty() ? nullptr : found.front();
}

void GameObject::Attach(Component& component, const ComponentType& type) {
  component._type = &type;
  component._gameObject = this;
  component._transform = &_transform;
}

void GameObject::AdoptPlaceOf(Transform& root) {
  _inert = root.GetGameObject()._inert;
  _sceneName = root.GetGameObject()._sceneName;
}

void GameObject::RefreshActivity() { Shared<World>().RefreshActivity({&_transform}); }

void GameObject::CollectActivityChanges(std::vector<Component*>& changed) {
  const Transform* parent = _transform.Parent();
  const bool active =
      _activeSelf && (parent ? parent->GetGameObject()._activeInHierarchy : !_inert);
  // Activity below depends on this value, so if it is unchanged the whole subtree can be skipped.
  // Switching on a child of an inactive parent ends here.
  if (active == std::exchange(_activeInHierarchy, active)) return;
  for (const auto& component : _components) {
    // A count, unlike a flag, still shows that the object was off after it is switched on again.
    if (!active) ++component->_deactivations;
    changed.push_back(component.get());
  }
  for (size_t i = 0; i < _transform.ChildCount(); ++i) {
    _transform.Child(i).GetGameObject().CollectActivityChanges(changed);
  }
}

void Destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0) return Shared<World>().DestroyLater(*object, delay);
  Shared<World>().Destroy(*object);
}

void Destroy(Component* component) {
  if (component) Shared<World>().Destroy(*component);
}
