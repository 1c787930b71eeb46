/*
 * Converts between the preferences and the JSON text that the page's `readSave` and `writeSave`
 * handle. Both Load and Commit start from Read, which gives an empty object for text that is not a
 * JSON object.
 */
#include "hosts/web/local_storage.h"

#include <nlohmann/json.hpp>

#include "engine/assets/json.h"

namespace {

Json Read(const emscripten::val& page) {
  // With exceptions off, bad text parses to a discarded value, which is no object.
  Json saved = Json::parse(page.call<std::string>("readSave"), nullptr, false);
  return saved.is_object() ? saved : Json::object();
}

}  // namespace

PreferenceValues LocalStorage::Load() {
  PreferenceValues values;
  const Json saved = Read(_page);
  for (const auto& item : saved.items()) {
    const Json& value = item.value();
    // A number too large for an int changes in the conversion: 5000000000 becomes 705032704,
    // differs from its double, and is skipped.
    const bool fitsInt = value.is_number_integer() && value.get<int>() == value.get<double>();
    if (fitsInt) values[item.key()] = value.get<int>();
    if (value.is_number_float()) values[item.key()] = value.get<float>();
    if (value.is_string()) values[item.key()] = value.get<std::string>();
  }
  return values;
}

bool LocalStorage::Commit(std::span<const PreferenceChange> changes) {
  // Read afresh, to keep what the game in another tab has saved meanwhile.
  Json saved = Read(_page);
  for (const PreferenceChange& change : changes) {
    const std::string key(change.key);
    if (change.value) {
      std::visit([&](const auto& value) { saved[key] = value; }, *change.value);
    } else {
      saved.erase(key);
    }
  }
  // Bytes that are not UTF-8 are replaced, where dump would otherwise throw.
  return _page.call<bool>("writeSave", saved.dump(-1, ' ', false, Json::error_handler_t::replace));
}
