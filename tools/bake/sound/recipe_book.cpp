/*
 * Collects recipes by name, then flattens one on request into JSON that stands alone. Resolve
 * follows both "extends" and the sounds named by voices, calling itself for each. Recipes may be
 * added in any order, as names are looked up only then.
 */
#include "bake/sound/recipe_book.h"

#include <stdexcept>

namespace bake {
namespace {

constexpr int kMaxDepth = 16;

}  // namespace

void RecipeBook::Add(const Path& source, const Json& recipes) {
  for (const auto& [name, recipe] : recipes.items()) {
    if (!recipe.is_object()) throw std::runtime_error(name + ": expected an object");
    if (name.find('/') != std::string::npos) throw std::runtime_error(name + ": a slash in a name");
    const auto [entry, isNew] =
        _entries.emplace(name, Entry{source, recipe, recipe.value("abstract", false)});
    if (!isNew) {
      throw std::runtime_error("the sound \"" + name + "\" also comes from " +
                               entry->second.source.generic_string());
    }
    // The flag now lives in the entry; left in the JSON, it would pass to every recipe that
    // extends this one.
    entry->second.recipe.erase("abstract");
  }
}

Json RecipeBook::Resolve(const std::string& name, int depth) const {
  const auto entry = _entries.find(name);
  if (entry == _entries.end()) throw std::runtime_error("no recipe is named \"" + name + "\"");
  if (depth > kMaxDepth) throw std::runtime_error("the recipes go round in a circle");

  const Json& own = entry->second.recipe;
  Json recipe = own.contains("extends") ? Resolve(own.at("extends"), depth + 1) : Json::object();
  // Objects merge key by key, arrays are replaced whole, and a null removes what was inherited.
  recipe.merge_patch(own);
  recipe.erase("extends");
  if (!recipe.contains("voices")) return recipe;
  for (Json& voice : recipe["voices"]) {
    if (voice.contains("sound") && voice["sound"].is_string()) {
      voice["sound"] = Resolve(voice["sound"], depth + 1);
    }
  }
  return recipe;
}

}  // namespace bake
