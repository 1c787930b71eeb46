#pragma once

#include <unordered_map>

#include "engine/scene/ref.h"

/// While a tree is copied: which copy stands for each of its objects and components.
class CopyMap {
 public:
  void Add(const Tracked& original, Tracked& copy) { _copies.emplace(&original, &copy); }

  /// Null for what lies outside the tree.
  Tracked* Find(const Tracked* original) const {
    const auto found = _copies.find(original);
    return found == _copies.end() ? nullptr : found->second;
  }

  /// A reference into the tree becomes one into the copy; any other stays as it is.
  template <class T>
  Ref<T> Repoint(Ref<T> reference) const {
    Tracked* copy = Find(reference.template As<const Tracked>());
    return copy ? Ref<T>(dynamic_cast<T*>(copy)) : reference;
  }

 private:
  std::unordered_map<const Tracked*, Tracked*> _copies;
};
