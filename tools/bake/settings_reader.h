#pragma once

#include <set>
#include <stdexcept>
#include <string>

#include "bake/files.h"

namespace bake {

/// Reads the keys of a JSON object, naming the key in every error and noticing misspelt ones.
class SettingsReader {
 public:
  explicit SettingsReader(const Json& json) : _json(json) {
    if (!json.is_object()) throw std::runtime_error("expected an object");
  }

  /// Calls `read` with the key's value, if it has one.
  template <class Read>
  void With(const std::string& key, Read read) {
    _known.insert(key);
    if (!_json.contains(key)) return;
    try {
      read(_json.at(key));
    } catch (const std::exception& error) {
      throw std::runtime_error(key + ": " + error.what());
    }
  }

  template <class T>
  void Get(const std::string& key, T& value) {
    With(key, [&](const Json& json) { json.get_to(value); });
  }

  template <class T>
  void Get(const std::string& key, T& value, double least, double most) {
    With(key, [&](const Json& json) { value = static_cast<T>(InRange(json, least, most)); });
  }

  void RefuseOtherKeys() const {
    for (const auto& item : _json.items()) {
      if (!_known.contains(item.key())) throw std::runtime_error("unknown key " + item.key());
    }
  }

  static double InRange(const Json& json, double least, double most) {
    if (json.is_number() && json >= least && json <= most) return json;
    throw std::runtime_error("expected a number from " + Json(least).dump() + " to " +
                             Json(most).dump());
  }

 private:
  const Json& _json;
  std::set<std::string> _known;
};

}  // namespace bake
