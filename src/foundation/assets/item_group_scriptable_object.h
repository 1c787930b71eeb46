#pragma once

#include <vector>

#include "engine/assets/fields.h"

/// A data asset that is a list of `T`.
template <class T>
class ItemGroupScriptableObject : public DataAsset {
 public:
  const std::vector<T>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

 protected:
  void Describe(Fields& fields) override { fields.Add(ListName(), _items); }
  /// The key of the list in the asset's file.
  virtual const char* ListName() const { return "_items"; }

 private:
  std::vector<T> _items;
};
