#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferenceChange {
  std::string_view key;
  const PreferenceValue* value;  // null when the key was deleted
};

/// Where a host keeps the preferences between runs.
class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;

  virtual PreferenceValues Load() = 0;
  /// Writes the changes as one; false when the storage can't be written.
  virtual bool Commit(std::span<const PreferenceChange> changes) = 0;
};

/// A storage that lasts as long as the process.
class MemoryStorage : public PreferenceStorage {
 public:
  PreferenceValues Load() override { return _values; }
  bool Commit(std::span<const PreferenceChange> changes) override;

 private:
  PreferenceValues _values;
};
