#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

/// One baked file and its entry in the index.
struct Output {
  std::string kind;
  std::string name;
  std::string extension;
  std::string bytes;
  Json details = Json::object();
};

/// A piece of baking that is done again only when its inputs change.
struct Job {
  /// The source file, counted from the content folder. Outputs go to the same sub-folder.
  Path source;
  /// Tells apart the jobs of a source that has several.
  std::string item;
  /// Everything the outputs depend on.
  std::string inputs;
  std::function<std::vector<Output>()> run;

  std::string Label() const { return source.generic_string() + (item.empty() ? "" : ": " + item); }
};

}  // namespace bake
