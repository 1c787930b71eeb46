#pragma once

#include <filesystem>
#include <memory>

#include "engine/preferences/preference_storage.h"

struct sqlite3;

/// Keeps the preferences in a SQLite file, which stays whole however the process ends. A damaged
/// file is set aside under another name.
class SqliteStorage : public PreferenceStorage {
 public:
  explicit SqliteStorage(const std::filesystem::path& folder);

  const std::filesystem::path& File() const { return _file; }

  PreferenceValues Load() override;
  bool Commit(std::span<const PreferenceChange> changes) override;

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  /// These return SQLite's result code.
  int OpenForWriting(PreferenceValues& values);
  int OpenForReading(PreferenceValues& values);
  int Open(const std::string& name, int flags);
  int Read(PreferenceValues& values);
  int Execute(const char* sql);

  bool Reopen();
  bool Write(const PreferenceChange& change);
  bool SetAside();

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, Close> _database;
};
