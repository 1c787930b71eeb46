/*
 * Follows the index of the baked folder to the gun catalogue and collects ids from it by plain
 * JSON parsing.
 */
#include "support/catalogue_guns.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "hosts/native/baked_folder.h"

namespace {

nlohmann::json ReadBaked(const std::string& folder, const std::string& file) {
  // The last two arguments make a parse error throw and let the JSON contain comments.
  return nlohmann::json::parse(std::ifstream(folder + "/" + file), nullptr, true, true);
}

}  // namespace

std::vector<std::string> CatalogueGunIds() {
  const std::string folder = FindBakedFolder("baked");
  const auto index = ReadBaked(folder, "index.json");
  const auto catalogue = ReadBaked(folder, index["asset"]["GunsScriptable"]["file"]);
  std::vector<std::string> ids;
  for (const auto& entry : catalogue["_gunDetailsList"]) {
    // An entry without a `_type` counts as a Gun.
    if (entry.value("_type", "Gun") == "Gun") ids.push_back(entry["_id"]);
  }
  return ids;
}
