#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// A named node of a scene, holding components. The world owns it; everything else holds a `Ref`.
class GameObject final : public Tracked {
 public:
  /// A new, active, empty object: below `parent`, or at the top of the active scene.
  static GameObject& Create(std::string name, Transform* parent = nullptr);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by slashes.
  std::string Path() const;
  /// Whether the path ends with these whole names, as "bolt/handle".
  bool PathEndsWith(std::string_view pathEnd) const;

  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  /// The scene that holds this; empty for what is kept across loads, and for templates.
  const std::string& SceneName() const { return _transform.Root().GetGameObject()._sceneName; }
  /// Lets this object, and all else under its root, survive scene loads.
  void KeepAcrossLoads() { _transform.Root().GetGameObject()._sceneName.clear(); }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy && !IsDestroyed(); }
  void SetActive(bool active);

  Transform& GetTransform() const { return _transform; }

  /// Adds a component, whose creation and enable hooks run at once on an active object.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(Component::TypeOf<T>()));
  }
  Component& AddComponent(const ComponentType& type);

  /// Calls `visit` for each component that is a `T` (a class or an interface), in the order added.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (size_t i = 0; i < _components.size(); ++i) {
      if (T* match = Match<T>(*_components[i])) visit(*match);
    }
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* match = Match<T>(*component)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&](T& match) { found.push_back(&match); });
    return found;
  }

  /// The nearest `T` on this object or above it.
  template <class T>
  T* GetComponentInParent() const {
    if (T* own = GetComponent<T>()) return own;
    const Transform* parent = _transform.Parent();
    return parent ? parent->GetGameObject().GetComponentInParent<T>() : nullptr;
  }

  /// Every `T` on this object and below it, in hierarchy order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    ForEachInTree(inactive, [&](GameObject& object) {
      object.ForEachComponent<T>([&](T& match) { found.push_back(&match); });
    });
    return found;
  }

  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = GetComponentsInChildren<T>(inactive);
    return found.empty() ? nullptr : found.front();
  }

  /// Calls `visit` for this object, active or not, and those below it, in hierarchy order.
  template <class Visit>
  void ForEachInTree(Inactive inactive, Visit&& visit) {
    visit(*this);
    for (size_t i = 0; i < _transform.ChildCount(); ++i) {
      GameObject& child = _transform.Child(i).GetGameObject();
      if (child._activeSelf || inactive == Inactive::Include) child.ForEachInTree(inactive, visit);
    }
  }

  /// The objects below this, active or not, whose path ends with `pathEnd` and that lie least deep.
  std::vector<GameObject*> FindNearest(std::string_view pathEnd);
  /// The first of `FindNearest`, or null.
  GameObject* Find(std::string_view pathEnd);

 private:
  friend class Transform;
  friend class World;

  explicit GameObject(std::string name);

  // A destroyed object still finds its own components, for their last hooks.
  template <class T>
  T* Match(Component& component) const {
    return component.IsDestroyed() && !IsDestroyed() ? nullptr : dynamic_cast<T*>(&component);
  }

  void Attach(Component& component, const ComponentType& type);
  /// Takes on the scene, or the inertness, of the tree under `root`.
  void AdoptPlaceOf(Transform& root);
  /// Brings this tree in line with its flags and runs the hooks that follow from the change.
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& changed);

  mutable Transform _transform;
  std::string _name;
  std::vector<std::unique_ptr<Component>> _components;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  // These two count on a root only.
  bool _inert = true;
  std::string _sceneName;
};

/// Makes the target absent now, or after `delay` seconds of scaled time. Its disable and
/// destruction hooks run before the frame is drawn. Null is ignored.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}
