#include "bake/catalogue.h"

#include <fmt/core.h>

namespace bake {
namespace {

/// The catalogue asset, its list of entries, and the field that names an entry's template.
constexpr const char* kCatalogue = "GunsScriptable";
constexpr const char* kList = "_gunDetailsList";
constexpr const char* kId = "_id";

std::string Refusal(const Path& content, const Path& catalogue, const std::string& id) {
  // A weapon is one folder beside the catalogue, named after the entry, as is its template.
  const Path folder = catalogue.parent_path() / id;
  const std::string where = fmt::format("{}: the entry \"{}\"", catalogue.generic_string(), id);
  if (!is_directory(content / folder))
    return fmt::format("{} names the folder {}, which is missing", where, folder.generic_string());
  return fmt::format("{} has no template {}.template.json in {}", where, id,
                     folder.generic_string());
}

}  // namespace

void CheckCatalogue(const Path& content, const nlohmann::json& index,
                    std::vector<std::string>& errors) {
  const nlohmann::json assets = index.value("asset", nlohmann::json::object());
  if (!assets.contains(kCatalogue)) return;
  const Path catalogue = assets[kCatalogue].at("file").get<std::string>();
  const nlohmann::json templates = index.value("template", nlohmann::json::object());
  const Json entries = ParseJsonObject(ReadFile(content / catalogue)).value(kList, Json::array());
  for (const Json& entry : entries) {
    const std::string id = entry.value(kId, "");
    if (!templates.contains(id)) errors.push_back(Refusal(content, catalogue, id));
  }
}

}  // namespace bake
