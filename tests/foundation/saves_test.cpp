/*
 * Checks that settings, coins, use counts and the key-value file store keep their values from one
 * run to the next, and how they treat extreme numbers, damaged files and failing file operations.
 * Restart replaces the engine but keeps the host with its data folder, so values read afterwards
 * come from what was saved and not from memory.
 */
#include <filesystem>
#include <fstream>

#include "foundation/coins/coins_text.h"
#include "foundation/coins/resource_manager.h"
#include "foundation/saves/data_manager.h"
#include "foundation/saves/game_settings.h"
#include "foundation/saves/uses_handler.h"
#include "support/engine_test.h"

namespace {

class SavesTest : public EngineTest {
 protected:
  void Restart() {
    engine.reset();
    engine.emplace(host);
  }
  std::string DataFile() const { return host.DataFolder() + "/data_0_file.json"; }
};

TEST_F(SavesTest, SettingsCoinsAndUsesComeBackInASecondRun) {
  Spawn(R"({"extends": "ResourceManager"})");
  EXPECT_EQ(ResourceManager::Coins(), 10);
  EXPECT_TRUE(GameSettings::EnableShakeToFire() && GameSettings::EnableSmokeFX());
  EXPECT_FALSE(GameSettings::EnableVibration() || GameSettings::EnableUnlimitedAmmo());
  // Zero must be stored as a real balance; if it were taken for a missing value, the second run
  // would start with 10 again.
  ResourceManager::SetCoins(0);
  GameSettings::SetEnableShakeToFire(false);
  GameSettings::SetEnableVibration(true);
  UsesHandler::SubUsesCount("once");
  // Taking 9 from a fresh count stops at 0, so adding 72 gives exactly 72 and not a few less.
  UsesHandler::SubUsesCount("often", 9);
  UsesHandler::AddUsesCount("often", 72);

  Restart();
  Spawn(R"({"extends": "ResourceManager"})");
  EXPECT_EQ(ResourceManager::Coins(), 0);
  EXPECT_FALSE(GameSettings::EnableShakeToFire());
  EXPECT_TRUE(GameSettings::EnableVibration());
  // One use taken leaves 4, so a key that was never stored starts from 5.
  EXPECT_EQ(UsesHandler::GetUseCountLeft("once"), 4);
  EXPECT_EQ(PrefManager::GetInt("often_uses"), 72);
}

TEST_F(SavesTest, ValuesKeepTheirStoredForms) {
  PrefManager::SetInt("two", 2);
  // A stored 2 reads as false, and since the key exists the default of true plays no part.
  EXPECT_FALSE(PrefManager::GetBool("two", true));
  PrefManager::SetLong("long", -5);
  EXPECT_EQ(PrefManager::GetString("long"), "-5");
  // Longs are stored as decimal text, so the text can be spoilt directly. Trailing characters must
  // be refused and not cut off to give 5.
  PrefManager::SetString("long", "5x");
  EXPECT_THROW(PrefManager::GetLong("long"), ContentError);

  host.now = {std::chrono::seconds(1), std::chrono::hours(1)};
  PrefManager::SetTime("time", PrefManager::GetTime("missing"));
  // The stored text is local time in ticks of 100 ns since the year 1. The Unix epoch is
  // 621355968000000000, and one second plus the hour of offset add 3601 * 10,000,000.
  EXPECT_EQ(PrefManager::GetString("time"), "621356004010000000");
  EXPECT_EQ(PrefManager::GetTime("time", DateTime()), DateTime::Now());
}

TEST_F(SavesTest, ExtremeCountsDoNotWrapRound) {
  using Limits = std::numeric_limits<int>;
  // Written straight to the preferences, under the handler's "_uses" keys, to begin at the limits.
  PrefManager::SetInt("most_uses", Limits::max());
  PrefManager::SetInt("least_uses", Limits::min());
  ResourceManager::SetCoins(Limits::max());
  UsesHandler::AddUsesCount("most", 72);
  // One less than the minimum would wrap to a huge positive count; the result has to be 0.
  UsesHandler::SubUsesCount("least");
  ResourceManager::AddCoins(1);
  EXPECT_EQ(UsesHandler::GetUseCountLeft("most"), Limits::max());
  EXPECT_EQ(UsesHandler::GetUseCountLeft("least"), 0);
  EXPECT_EQ(ResourceManager::Coins(), Limits::max());
}

TEST_F(SavesTest, TheCoinCounterJumpsByOneAndRollsFurther) {
  GameObject& screen =
      Spawn(R"({"extends": "Screen", "children": {"coins": {"extends": "CoinCounter"}}})");
  const CoinsText& counter = *screen.GetComponentInChildren<CoinsText>();
  ResourceManager::SetCoins(1);
  Step();
  EXPECT_EQ(counter.Coins(), 1);
  // Covers a roll upwards and one downwards. After five frames the counter is still on its way,
  // and a further second must end on the exact balance.
  for (const int balance : {1000, 990}) {
    ResourceManager::SetCoins(balance);
    Step(5);
    EXPECT_NE(counter.Coins(), balance);
    Play(1);
    EXPECT_EQ(screen.GetComponentInChildren<Text>()->GetText(), std::to_string(balance));
  }
  screen.SetActive(false);
  // The event is static and outlives the counter, which therefore has to unsubscribe when it goes
  // inactive.
  EXPECT_FALSE(ResourceManager::CoinsChanged.HasHandlers());
}

TEST_F(SavesTest, TheFileStoreKeepsChangesAndDeletions) {
  DataManager::SetInt("gone", 1);
  DataManager::SetFloat("kept", 1);
  // The store keeps one entry per line, so the line break inside the value must not split the
  // entry.
  DataManager::SetString("text", "two\nlines");
  DataManager::SetFloat("kept", 0.25f);
  DataManager::DeleteKey("gone");
  Restart();
  // Getting the default of 7 shows that the deletion itself was saved; otherwise the earlier 1
  // would be back.
  EXPECT_EQ(DataManager::GetInt("gone", 7), 7);
  EXPECT_EQ(DataManager::GetFloat("kept"), 0.25f);
  EXPECT_EQ(DataManager::GetString("text"), "two\nlines");
  // The key exists but its text is no number, which gives 0 and not the default.
  EXPECT_EQ(DataManager::GetInt("text", 7), 0);
  DataManager::DeleteAll();
  EXPECT_FALSE(DataManager::HasKey("kept") || std::filesystem::exists(DataFile()));
}

TEST_F(SavesTest, TheFileStoreReadsPastABrokenLine) {
  DataManager::SetInt("first", 1);
  // The good entry follows the broken one, so a reader that gave up at the first bad line would
  // miss it.
  std::ofstream(DataFile(), std::ios::app) << "{broken\n"
                                           << R"({"key":"last","value":"2"})" << '\n';
  Restart();
  EXPECT_EQ(DataManager::GetInt("last"), 2);
}

TEST_F(SavesTest, TheFileStoreReportsFileErrorsAndLosesNothingByThem) {
  namespace fs = std::filesystem;
  DataManager::SetInt("kept", 1);
  // A directory in the place of the ".new" file makes the write fail before the real file is
  // touched.
  fs::create_directory(DataFile() + ".new");
  EXPECT_THROW(DataManager::SetInt("kept", 2), std::exception);
  fs::remove(DataFile() + ".new");

  Restart();
  fs::rename(DataFile(), DataFile() + ".away");
  fs::create_directory(DataFile());
  EXPECT_THROW(DataManager::GetInt("kept"), ContentError);
  EXPECT_EQ(TakeErrors().size(), 1u);
  fs::remove(DataFile());
  fs::rename(DataFile() + ".away", DataFile());
  // No restart comes before this read: a failed load has to be tried again, not remembered as an
  // empty store.
  EXPECT_EQ(DataManager::GetInt("kept"), 1);
}

TEST_F(SavesTest, TheFileStoreLeavesFilesOutsideItsFolderAlone) {
  // Has the same file name as the store's own file and lies below the data folder, so neither the
  // name nor a common path prefix is enough to accept it.
  const std::string foreign = host.DataFolder() + "/other/data_0_file.json";
  std::filesystem::create_directory(host.DataFolder() + "/other");
  std::ofstream(foreign) << R"({"key":"secret","value":"1"})";
  PrefManager::SetString(DataManager::FILE_PATH_KEY, R"({"filePaths":[")" + foreign + R"("]})");
  EXPECT_FALSE(DataManager::HasKey("secret"));
  DataManager::DeleteAll();
  EXPECT_TRUE(std::filesystem::exists(foreign));
}

}  // namespace
