#pragma once

#include <map>
#include <string>

#include "bake/files.h"

namespace bake {

/// The sound recipes of every file, which may build on one another by name.
class RecipeBook {
 public:
  struct Entry {
    Path source;
    Json recipe;
    /// Only there for other recipes to use, and not baked.
    bool abstract = false;
  };

  void Add(const Path& source, const Json& recipes);
  const std::map<std::string, Entry>& Entries() const { return _entries; }

  /// The recipe merged over the one it extends, with the sounds its voices name written in place.
  Json Resolve(const std::string& name, int depth = 0) const;

 private:
  std::map<std::string, Entry> _entries;
};

}  // namespace bake
