/*
 * Applies a batch of changes to a map in memory, where a null value erases its key and deleting an
 * absent key does nothing.
 */
#include "engine/preferences/preference_storage.h"

bool MemoryStorage::Commit(std::span<const PreferenceChange> changes) {
  for (const PreferenceChange& change : changes) {
    const auto found = _values.find(change.key);
    if (found == _values.end()) {
      if (change.value) _values.emplace(change.key, *change.value);
    } else if (change.value) {
      found->second = *change.value;
    } else {
      _values.erase(found);
    }
  }
  return true;
}
