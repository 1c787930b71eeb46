#pragma once

#include <optional>
#include <vector>

#include "engine/host.h"
#include "engine/preferences/preference_storage.h"

/// The preferences in memory. Changes reach the storage together, shortly after the first of them.
class PreferenceStore {
 public:
  explicit PreferenceStore(PreferenceStorage& storage = Host::Current().Storage());
  ~PreferenceStore() { Flush(); }
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  const PreferenceValue* Find(std::string_view key) const;
  PreferenceValues Values() const;
  /// An absent value deletes the key.
  void Set(std::string_view key, std::optional<PreferenceValue> value);

  void Advance(float seconds);
  void Flush();
  /// From a commit that fails until one succeeds. The changes wait in memory meanwhile.
  bool Failing() const { return _failing; }

 private:
  struct Entry {
    std::optional<PreferenceValue> value;
    bool changed = false;
  };

  PreferenceStorage& _storage;
  std::map<std::string, Entry, std::less<>> _entries;
  std::vector<PreferenceChange> _changes;  // kept, so that a commit allocates nothing
  std::optional<float> _secondsToCommit;
  bool _failing = false;
  bool _failureLogged = false;
};
