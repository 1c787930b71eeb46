/*
 * Gives typed access to one shared store, with each getter choosing between the stored value and
 * the caller's fallback.
 */
#include "engine/preferences/preferences.h"

#include <cmath>

#include "engine/preferences/preference_store.h"
#include "engine/shared.h"

namespace Preferences {
namespace {

PreferenceStore& Store() { return Shared<PreferenceStore>(); }

template <class T>
const T* Find(std::string_view key) {
  // `std::get_if` returns null both for a null pointer and for another type, so a missing key and
  // a wrong type end alike. Numbers aren't converted: an int 3 read with `GetFloat` gives the
  // fallback.
  return std::get_if<T>(Store().Find(key));
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Store().Set(key, value); }
void SetFloat(std::string_view key, float value) { Store().Set(key, value); }

void SetString(std::string_view key, std::string_view value) {
  const std::string* stored = Find<std::string>(key);
  // Comparing first avoids building a string when nothing has changed.
  if (!stored || *stored != value) Store().Set(key, std::string(value));
}

bool HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
void DeleteKey(std::string_view key) { Store().Set(key, std::nullopt); }
void Flush() { Store().Flush(); }
bool SavingFails() { return Store().Failing(); }

}  // namespace Preferences
