/*
 * Lists the baked assets by kind and name from the `index.json` of each content folder that the
 * host gives. `AddFolder` fills the nested map that `Find` searches, and `Entry::Source` opens an
 * asset's own file only when it is asked to.
 */
#include "engine/assets/content_index.h"

#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/errors.h"
#include "engine/files.h"
#include "engine/host.h"

namespace {

Json ParseFile(const std::string& path, const std::string& shownName) {
  try {
    // The last two arguments make the parser throw on malformed text and skip comments.
    return Json::parse(ReadFile(path), nullptr, true, true);
  } catch (const Json::exception& error) {
    throw ContentError(shownName + ": " + error.what());
  }
}

}  // namespace

Json ContentIndex::Entry::Source() const {
  return file.ends_with(".json") ? ParseFile(path, file) : *facts;
}

ContentIndex::ContentIndex() {
  for (const std::string& folder : Host::Current().ContentFolders()) AddFolder(folder);
}

void ContentIndex::AddFolder(const std::string& folder) {
  const std::string indexPath = folder + "/index.json";
  const Json json = ParseFile(indexPath, indexPath);
  const FieldReader index(json, indexPath + ":");
  for (const std::string& kind : index.Keys()) {
    const FieldReader assets = index.Member(kind);
    for (const std::string& name : assets.Keys()) {
      const FieldReader asset = assets.Member(name);
      const std::string file = asset.Member("file").AsString();
      const std::string path = folder + "/" + file;
      // This has to be a copy, since the parsed index is gone when the method returns.
      auto facts = std::make_shared<Json>(asset.Raw());
      (*facts)["file"] = path;
      // An entry of the same kind and name is overwritten, so the folder added last wins. Pointers
      // from `Find` stay valid, as a map doesn't move its nodes, but then show the new entry.
      _kinds[kind][name] = {file, path, std::move(facts)};
    }
  }
}

const ContentIndex::Entry* ContentIndex::Find(const std::string& kind,
                                              const std::string& name) const {
  const auto assets = _kinds.find(kind);
  if (assets == _kinds.end()) return nullptr;
  const auto asset = assets->second.find(name);
  return asset == assets->second.end() ? nullptr : &asset->second;
}
