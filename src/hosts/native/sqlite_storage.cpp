#include "hosts/native/sqlite_storage.h"

#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/log.h"

namespace {

namespace fs = std::filesystem;

// Another copy of the game may be in the middle of a commit.
constexpr int kBusyMilliseconds = 200;

// With a write-ahead log a commit does not wait for the disk, so it fits in a frame.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// Nothing for a value that the game could not have written.
std::optional<PreferenceValue> ValueAt(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_TEXT) return TextAt(row, column);
  if (type == SQLITE_INTEGER) {
    const auto value = sqlite3_column_int64(row, column);
    if (std::in_range<int>(value)) return static_cast<int>(value);
  } else if (type == SQLITE_FLOAT) {
    const auto value = static_cast<float>(sqlite3_column_double(row, column));
    if (std::isfinite(value)) return value;
  }
  return std::nullopt;
}

void Bind(sqlite3_stmt* statement, int at, int value) { sqlite3_bind_int(statement, at, value); }
void Bind(sqlite3_stmt* statement, int at, float value) {
  sqlite3_bind_double(statement, at, value);
}
void Bind(sqlite3_stmt* statement, int at, std::string_view text) {
  sqlite3_bind_text64(statement, at, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// A plain error here means a table that is not ours.
bool IsDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (const unsigned char letter : file.string()) uri += fmt::format("%{:02x}", letter);
  return uri + "?immutable=1";
}

}  // namespace

void SqliteStorage::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

SqliteStorage::SqliteStorage(const fs::path& folder) : _file(folder / "preferences.db") {
  std::error_code ignored;  // shows as a store that can't be written
  fs::create_directories(folder, ignored);
}

PreferenceValues SqliteStorage::Load() {
  PreferenceValues values;
  int result = OpenForWriting(values);
  if (IsDamage(result) && SetAside()) result = OpenForWriting(values);
  if (result != SQLITE_OK) {
    OpenForReading(values);
    _database.reset();
  }
  return values;
}

int SqliteStorage::OpenForWriting(PreferenceValues& values) {
  int result = Open(_file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (result == SQLITE_OK) result = Execute(kSetUp);
  return result == SQLITE_OK ? Read(values) : result;
}

// In a folder that can't be written, SQLite reads the file only if told that it never changes.
int SqliteStorage::OpenForReading(PreferenceValues& values) {
  const int result = Open(ImmutableUri(_file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  return result == SQLITE_OK ? Read(values) : result;
}

int SqliteStorage::Open(const std::string& name, int flags) {
  _database.reset();
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
  _database.reset(database);
  return result == SQLITE_OK ? sqlite3_busy_timeout(database, kBusyMilliseconds) : result;
}

int SqliteStorage::Read(PreferenceValues& values) {
  values.clear();
  const Statement rows = Prepare(_database.get(), "SELECT key, value FROM preferences");
  if (!rows) return sqlite3_errcode(_database.get());
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (auto value = ValueAt(rows.get(), 1)) values.emplace(TextAt(rows.get(), 0), *value);
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteStorage::Execute(const char* sql) {
  return sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr);
}

bool SqliteStorage::SetAside() {
  // Closing must not fold the log into the damaged file, nor delete it.
  sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  _database.reset();

  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", _file.string(), number);
  }
  fs::rename(_file, aside, error);
  if (error) return false;
  for (const char* part : {"-wal", "-shm"}) fs::rename(_file.string() + part, aside + part, error);
  Log::Warning("The saved progress is damaged; it is kept as {}", aside);
  return true;
}

bool SqliteStorage::Commit(std::span<const PreferenceChange> changes) {
  if (!_database && !Reopen()) return false;
  bool written = Execute("BEGIN IMMEDIATE") == SQLITE_OK;
  for (const PreferenceChange& change : changes) written = written && Write(change);
  if (written && Execute("COMMIT") == SQLITE_OK) return true;
  Execute("ROLLBACK");
  return false;
}

// A store that could only be read at launch may since have become writable. It is read through, so
// that a damaged one is left alone until the next launch sets it aside.
bool SqliteStorage::Reopen() {
  PreferenceValues ignored;
  if (OpenForWriting(ignored) == SQLITE_OK) return true;
  _database.reset();
  return false;
}

bool SqliteStorage::Write(const PreferenceChange& change) {
  const Statement statement =
      Prepare(_database.get(), change.value ? "REPLACE INTO preferences VALUES (?, ?)"
                                            : "DELETE FROM preferences WHERE key = ?");
  if (!statement) return false;
  Bind(statement.get(), 1, change.key);
  if (change.value) {
    std::visit([&](const auto& value) { Bind(statement.get(), 2, value); }, *change.value);
  }
  return sqlite3_step(statement.get()) == SQLITE_DONE;
}
