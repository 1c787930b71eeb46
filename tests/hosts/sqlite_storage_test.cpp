/*
 * Checks that preferences kept in a SQLite file come back with their values and types, and that
 * damage, a read-only folder or a killed writer does no more harm than it must. Save and Load each
 * open their own storage on the same folder, so what a test reads has passed through the file and
 * not through a shared object. The last test forks a writer process and compares what it reported
 * through a pipe with what the file holds.
 */
#include "hosts/native/sqlite_storage.h"

#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/preferences/preference_store.h"
#include "hosts/headless/scratch_folder.h"
#include "support/read_only_folder.h"

namespace {

namespace fs = std::filesystem;

class SqliteStorageTest : public testing::Test {
 protected:
  // There is no explicit flush: the values have to be in the file once both objects are gone. The
  // store is declared last and so destroyed first, while its storage still exists. Keys that are
  // not named here keep their stored values.
  void Save(const PreferenceValues& values) {
    SqliteStorage storage(_folder);
    PreferenceStore store(storage);
    for (const auto& [key, value] : values) store.Set(key, value);
  }
  PreferenceValues Load() { return SqliteStorage(_folder).Load(); }

  // These three are initialised in the order of declaration, and each needs the one before it.
  ScratchFolder _scratch;
  fs::path _folder = _scratch.Path();
  fs::path _file = SqliteStorage(_folder).File();
};

TEST_F(SqliteStorageTest, KeepsValuesWithTheirTypesAndForgetsDeletedOnes) {
  // The risky cases are a whole float that must not return as an int, digits that must stay a
  // string, a key with SQL punctuation, and a text with a zero byte, whose length is therefore
  // given: a, zero and the two bytes of é make 4.
  const PreferenceValues values = {{"int", -7},     {"whole float", 2.0f},
                                   {"float", 0.1f}, {"digits", "12"},
                                   {"empty", ""},   {"'; --", std::string("a\0é", 4)}};
  Save(values);
  Save({{"deleted", 1}});
  SqliteStorage storage(_folder);
  PreferenceStore(storage).Set("deleted", std::nullopt);

  EXPECT_EQ(Load(), values);
}

TEST_F(SqliteStorageTest, SkipsValuesTheGameCouldNotHaveWritten) {
  Save({{"good", 1}});
  sqlite3* database = nullptr;
  sqlite3_open(_file.c_str(), &database);
  // Raw SQL gets round the store's types: 1 << 40 exceeds a 32-bit int, 1e300 exceeds a float, and
  // NULL and a blob match no preference type.
  ASSERT_EQ(sqlite3_exec(database,
                         "INSERT INTO preferences VALUES "
                         "('a', 1 << 40), ('b', 1e300), ('c', NULL), ('d', x'00ff')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);

  EXPECT_EQ(Load(), (PreferenceValues{{"good", 1}}));
}

TEST_F(SqliteStorageTest, SetsADamagedStoreAsideAndStartsAfresh) {
  const std::function<void()> damages[] = {
      [&] { std::ofstream(_file) << std::string(5000, 'x'); },
      [&] { fs::resize_file(_file, fs::file_size(_file) / 2); },
  };
  int number = 0;
  for (const auto& damage : damages) {
    Save({{"old", std::string(20000, 'o')}});
    damage();
    // Measured before the next Save, which moves the damaged file aside; the equal size below
    // shows that it was kept whole.
    const auto damagedSize = fs::file_size(_file);

    Save({{"new", ++number}});

    EXPECT_EQ(Load(), (PreferenceValues{{"new", number}}));
    EXPECT_EQ(fs::file_size(_file.string() + ".damaged-" + std::to_string(number)), damagedSize);
  }
}

TEST_F(SqliteStorageTest, ReadsAStoreThatCannotBeWritten) {
  Save({{"coins", 5}});
  // Lasts until the end of the test body, so it is undone before the fixture removes the scratch
  // folder.
  const ReadOnlyFolder readOnly(_folder);

  Save({{"coins", 6}});
  EXPECT_EQ(Load(), (PreferenceValues{{"coins", 5}}));
}

/// Counts upwards under two keys for ever, and reports each number once it is flushed.
[[noreturn]] void WriteUntilKilled(const fs::path& folder, int number, int reports) {
  SqliteStorage storage(folder);
  PreferenceStore store(storage);
  while (true) {
    store.Set("number", ++number);
    store.Set("text", std::string(9000, 'x') + std::to_string(number));
    // The report follows the flush, so a number the parent has read must already be in the file.
    store.Flush();
    if (write(reports, &number, sizeof number) < 0) _exit(1);
  }
}

TEST_F(SqliteStorageTest, AKilledProcessLosesNothingThatItFlushed) {
  std::minstd_rand random;
  int flushed = 0;
  for (int round = 0; round < 40; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) WriteUntilKilled(_folder, flushed, reports[1]);
    // Without this the parent would hold a write end itself, and the reading loop after the kill
    // would never see the end of the pipe.
    close(reports[1]);
    const auto readReport = [&] { return read(reports[0], &flushed, sizeof flushed) > 0; };
    // Every other writer may die while it is still opening the store.
    const bool started = round % 2 != 0 || readReport();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (readReport()) continue;
    close(reports[0]);
    ASSERT_TRUE(started);

    const PreferenceValues values = Load();
    const int stored = std::get<int>(values.at("number"));
    // The file may be ahead of the reports, because the kill can fall between a flush and its
    // report. It may not be behind.
    ASSERT_GE(stored, flushed);
    // The text ends in the number it was stored with, so a mismatch would reveal that just one of
    // the two keys was saved.
    ASSERT_EQ(std::get<std::string>(values.at("text")).substr(9000), std::to_string(stored));
  }
}

}  // namespace
