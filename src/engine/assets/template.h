#pragma once

#include <type_traits>

#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"

/// NAME.template.json, loaded: an inert object tree that lives as long as the asset.
class ObjectTemplate : public Resource {
 public:
  static constexpr const char* kKind = "template";

  ~ObjectTemplate() override { Destroy(_root); }

  GameObject& Root() const { return *_root; }
  void Load(const FieldReader& source) override;

 private:
  Ref<GameObject> _root;
};

namespace detail {

/// The object itself, its transform or its first component of class `T`.
template <class T>
T* PartOf(GameObject& object) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return &object;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return &object.GetTransform();
  } else {
    return object.GetComponent<T>();
  }
}

}  // namespace detail

/// A template, seen through the `T` on its root; `Instantiate` makes live copies of it.
template <class T = GameObject>
class Template {
 public:
  Template() = default;
  /// Empty when `asset` is, or when its root has no `T`.
  explicit Template(Asset<ObjectTemplate> asset)
      : _asset(std::move(asset)), _root(_asset ? detail::PartOf<T>(_asset->Root()) : nullptr) {}

  static Template Named(const std::string& name) {
    return Template(Resources::Get<ObjectTemplate>(name));
  }

  explicit operator bool() const { return _root.Get() != nullptr; }
  T& operator*() const { return *_root; }
  T* operator->() const { return &*_root; }

 private:
  Asset<ObjectTemplate> _asset;
  Ref<T> _root;
};
