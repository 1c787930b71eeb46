/*
 * Loads assets by kind and name and shares each one for as long as somebody holds it. `FindOrLoad`
 * supplies the loading step and `Cached` wraps it with the lookup, the check for cycles and the
 * record of media files used.
 */
#include "engine/assets/resources.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/content_index.h"
#include "engine/assets/fields.h"
#include "engine/assets/media_set.h"
#include "engine/shared.h"

namespace {

struct LoadedAsset {
  // Weak, so the cache keeps no asset alive; an expired entry is loaded anew.
  std::weak_ptr<Resource> asset;
  MediaSet media;
};

struct ResourceCache {
  std::map<std::string, LoadedAsset> loaded;
  std::set<std::string> loading;
};

/// Notices an asset that, by way of others, needs itself.
class LoadingMark {
 public:
  explicit LoadingMark(const std::string& key) : _key(key) {
    if (!Shared<ResourceCache>().loading.insert(key).second) {
      // The destructor does not run after this throw, so the mark of the load still under way
      // stays in place.
      throw ContentError(key + " refers to itself");
    }
  }
  ~LoadingMark() { Shared<ResourceCache>().loading.erase(_key); }

 private:
  // A reference, so the key must outlive the mark.
  const std::string& _key;
};

}  // namespace

void Resource::Load(const FieldReader& source) {
  Fields fields;
  fields.Add("name", _name);
  Describe(fields);
  fields.Read(source);
}

Asset<Resource> Resources::Cached(const std::string& kind, const std::string& name,
                                  const std::function<Asset<Resource>()>& make) {
  const std::string key = kind + " \"" + name + "\"";
  auto& loaded = Shared<ResourceCache>().loaded;
  if (const auto found = loaded.find(key);
      found != loaded.end() && !found->second.asset.expired()) {
    // Nothing is loaded on this path, so the files recorded at the first load are reported
    // instead.
    found->second.media.NoteUse();
    return found->second.asset.lock();
  }
  const LoadingMark mark(key);
  Asset<Resource> asset;
  MediaSet media = MediaSet::UsedBy([&] { asset = make(); });
  // The files were gathered in a set of their own; this passes them on to an enclosing load.
  media.NoteUse();
  // A null result is not remembered, so the next request looks again.
  if (asset) loaded[key] = {asset, std::move(media)};
  return asset;
}

Asset<Resource> Resources::FindOrLoad(const std::string& kind, const std::string& name,
                                      Asset<Resource> (*create)()) {
  return Cached(kind, name, [&]() -> Asset<Resource> {
    const ContentIndex::Entry* entry = Shared<ContentIndex>().Find(kind, name);
    if (!entry) return nullptr;
    Asset<Resource> asset = create();
    // Set before loading, so a "name" field in the JSON can still replace it.
    asset->SetName(name);
    asset->Load(FieldReader(entry->Source(), entry->file + ":"));
    return asset;
  });
}
