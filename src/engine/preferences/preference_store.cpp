/*
 * Keeps preferences in memory and marks the changed ones until a commit succeeds. The first change
 * starts a countdown that `Advance` runs down, and `Flush` then sends all marked entries together.
 */
#include "engine/preferences/preference_store.h"

#include "engine/log.h"

namespace {

constexpr float kCommitDelay = 0.25f;
constexpr float kRetryDelay = 2;

}  // namespace

PreferenceStore::PreferenceStore(PreferenceStorage& storage) : _storage(storage) {
  for (auto& [key, value] : storage.Load()) _entries[key].value = std::move(value);
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
  const auto found = _entries.find(key);
  return found != _entries.end() && found->second.value ? &*found->second.value : nullptr;
}

PreferenceValues PreferenceStore::Values() const {
  PreferenceValues values;
  for (const auto& [key, entry] : _entries) {
    if (entry.value) values.emplace(key, *entry.value);
  }
  return values;
}

void PreferenceStore::Set(std::string_view key, std::optional<PreferenceValue> value) {
  auto found = _entries.find(key);
  if (found == _entries.end()) found = _entries.emplace(key, Entry{}).first;
  // A deleted key keeps its entry, without a value, so that the commit can pass the deletion on.
  Entry& entry = found->second;
  if (entry.value == value) return;
  entry.value = std::move(value);
  entry.changed = true;
  // A running countdown is left alone, so steady writes can't keep putting off the commit.
  if (!_secondsToCommit) _secondsToCommit = kCommitDelay;
}

void PreferenceStore::Advance(float seconds) {
  if (_secondsToCommit && (*_secondsToCommit -= seconds) <= 0) Flush();
}

void PreferenceStore::Flush() {
  if (!_secondsToCommit) return;
  _changes.clear();
  for (const auto& [key, entry] : _entries) {
    // The key and value point into `_entries`, which must not change before `Commit` returns.
    if (entry.changed) _changes.push_back({key, entry.value ? &*entry.value : nullptr});
  }
  _failing = !_storage.Commit(_changes);
  // The marks stay set, so the retry sends these changes again along with newer ones.
  if (_failing) {
    if (!_failureLogged) Log::Warning("Progress can't be saved: the store can't be written");
    _failureLogged = true;
    _secondsToCommit = kRetryDelay;
    return;
  }
  for (auto& [key, entry] : _entries) entry.changed = false;
  _secondsToCommit.reset();
}
