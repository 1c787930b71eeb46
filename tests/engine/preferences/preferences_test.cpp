/*
 * Checks reading with fallbacks through the static Preferences, and the timing of saves through a
 * PreferenceStore over a storage that counts commits and can refuse them. Changes wait in memory
 * and reach the storage after a delay, on a flush, or when the game is paused or quits. Changes
 * that could not be saved stay pending and are tried again as time advances.
 */
#include "engine/preferences/preferences.h"

#include "engine/preferences/preference_store.h"
#include "support/engine_test.h"

namespace {

class PreferencesTest : public EngineTest {
 protected:
  // Asks the storage, not Preferences, which would also answer for changes that are still pending.
  bool IsSaved(const std::string& key) { return host.Storage().Load().contains(key); }
};

struct CountingStorage : MemoryStorage {
  bool Commit(std::span<const PreferenceChange> changes) override {
    ++commits;
    // A refused commit is counted but stores nothing, as the base class is not reached.
    return writable && MemoryStorage::Commit(changes);
  }

  int commits = 0;
  bool writable = true;
};

TEST_F(PreferencesTest, AMissingKeyOrAnotherTypeReadsAsTheFallback) {
  Preferences::SetInt("key", 3);
  EXPECT_EQ(Preferences::GetInt("key", 9), 3);
  EXPECT_EQ(Preferences::GetFloat("key", 9), 9);
  EXPECT_EQ(Preferences::GetString("key", "9"), "9");

  Preferences::SetString("key", "3");
  // The text "3" is not converted to a number. HasKey ignores the type, so the key still counts as
  // present.
  EXPECT_EQ(Preferences::GetInt("key", 9), 9);
  EXPECT_TRUE(Preferences::HasKey("key"));

  Preferences::DeleteKey("key");
  EXPECT_FALSE(Preferences::HasKey("key"));
  EXPECT_EQ(Preferences::GetString("key", "9"), "9");
}

TEST_F(PreferencesTest, ChangesAreSavedSoonAndAtOnceWhenTheGameMayEnd) {
  // Quitting must come last, because it destroys the engine that the other occasions use. The host
  // outlives it, so its storage can still be read.
  const std::pair<const char*, std::function<void()>> occasions[] = {
      {"half a second", [&] { Play(0.5f); }},
      {"flush", [] { Preferences::Flush(); }},
      {"background", [&] { engine->SetPaused(true); }},
      {"quit", [&] { engine.reset(); }},
  };
  for (const auto& [key, happen] : occasions) {
    Preferences::SetInt(key, 1);
    // Shows that the change was still pending, so the save that follows comes from the occasion
    // itself.
    EXPECT_FALSE(IsSaved(key)) << key;
    happen();
    EXPECT_TRUE(IsSaved(key)) << key;
  }
}

TEST_F(PreferencesTest, AKeyWrittenEveryFrameCostsFewCommitsAndNoneOnceItStandsStill) {
  CountingStorage storage;
  PreferenceStore store(storage);
  const auto commitsInASecond = [&](int step) {
    for (int frame = 0; frame < 60; ++frame) {
      store.Set("charge", frame * step);
      store.Advance(kFrame);
    }
    return std::exchange(storage.commits, 0);
  };
  EXPECT_THAT(commitsInASecond(1), testing::AllOf(testing::Ge(2), testing::Le(4)));
  // The first of these frames changes the value from 59 to 0, which may cost a commit, so this
  // second is not counted. In the next one the value stays 0 throughout.
  commitsInASecond(0);
  EXPECT_EQ(commitsInASecond(0), 0);
}

TEST_F(PreferencesTest, AStoreThatCannotBeWrittenIsLoggedOnceAndCatchesUpLater) {
  CountingStorage storage;
  storage.writable = false;
  PreferenceStore store(storage);
  for (const char* key : {"a", "b"}) {
    store.Set(key, 1);
    store.Flush();
  }
  // Two failed flushes give one warning.
  EXPECT_EQ(TakeWarnings().size(), 1u);

  storage.writable = true;
  // Enough time for the store to try again by itself, without another Set or Flush.
  store.Advance(10);
  EXPECT_EQ(storage.Load(), (PreferenceValues{{"a", 1}, {"b", 1}}));
}

TEST_F(PreferencesTest, SavingFailsFromAFailedCommitUntilOneSucceedsAndKeepsEveryChange) {
  CountingStorage storage;
  PreferenceStore store(storage);
  store.Set("kept", 1);
  store.Flush();
  storage.writable = false;
  store.Set("skin", 2);
  store.Advance(1);
  EXPECT_TRUE(store.Failing());

  store.Set("skin", 3);
  // An empty value deletes the key. The deletion waits like any other change, so the storage keeps
  // the old entry until a commit succeeds.
  store.Set("kept", std::nullopt);
  store.Advance(10);
  EXPECT_TRUE(store.Failing());
  EXPECT_EQ(storage.Load(), (PreferenceValues{{"kept", 1}}));

  storage.writable = true;
  store.Advance(10);
  EXPECT_FALSE(store.Failing());
  EXPECT_EQ(storage.Load(), (PreferenceValues{{"skin", 3}}));
  // Collects the warning logged for the refused commits, which this test does not judge.
  TakeWarnings();
}

}  // namespace
