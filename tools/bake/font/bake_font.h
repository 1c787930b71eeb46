#pragma once

#include <set>
#include <string>
#include <vector>

#include "bake/job.h"

namespace bake {

/// Which glyphs of an installed typeface to bake, and how finely.
struct FontRecipe {
  std::string name;
  /// The bytes of the TrueType file.
  std::string typeface;
  /// Atlas pixels to the em.
  int size = 64;
  /// Atlas pixels from a glyph's edge to where its distance field ends.
  int spread = 16;
  std::set<int> codePoints;
};

FontRecipe ReadFontRecipe(const std::string& name, const Json& json);

/// A signed-distance atlas, and the file with the glyphs' places and metrics.
std::vector<Output> BakeFont(const FontRecipe& recipe);

}  // namespace bake
