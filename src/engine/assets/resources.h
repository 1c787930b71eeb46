#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/errors.h"

class FieldReader;
class Fields;

/// A loaded asset. It is shared by all who use it and goes when the last lets go.
template <class T>
using Asset = std::shared_ptr<T>;

/// The base of every asset class. Each names its kind in the baked index as `kKind`.
class Resource : public std::enable_shared_from_this<Resource> {
 public:
  virtual ~Resource() = default;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// `source` is the asset's JSON file or, where its file is of another sort, its entry in the
  /// index. By default this reads the fields that `Describe` lists, and "name".
  virtual void Load(const FieldReader& source);

 protected:
  virtual void Describe(Fields&) {}

 private:
  std::string _name;
};

/// An asset that is nothing but designer fields: NAME.asset.json.
class DataAsset : public Resource {
 public:
  static constexpr const char* kKind = "asset";
};

/// Finds assets by name in the baked index.
namespace Resources {

/// The asset that is already loaded under this kind and name, else what `make` gives.
Asset<Resource> Cached(const std::string& kind, const std::string& name,
                       const std::function<Asset<Resource>()>& make);
Asset<Resource> FindOrLoad(const std::string& kind, const std::string& name,
                           Asset<Resource> (*create)());

/// Null when no asset of the kind has that name. Throws a `ContentError` for a broken one.
template <class T>
Asset<T> Find(const std::string& name) {
  if constexpr (requires { T::FindByName(name); }) {
    return T::FindByName(name);
  } else {
    return std::dynamic_pointer_cast<T>(
        FindOrLoad(T::kKind, name, []() -> Asset<Resource> { return std::make_shared<T>(); }));
  }
}

/// As `Find`, for an asset that must be there.
template <class T>
Asset<T> Get(const std::string& name) {
  Asset<T> asset = Find<T>(name);
  if (!asset) throw ContentError(std::string("no ") + T::kKind + " is named \"" + name + "\"");
  return asset;
}

}  // namespace Resources
