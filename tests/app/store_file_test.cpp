// The whole game on its real store, when the file or the process comes to harm.

#include <fstream>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/preferences/preference_store.h"
#include "engine/shared.h"
#include "hosts/headless/monkey/monkey.h"
#include "hosts/headless/script/script_runner.h"
#include "hosts/native/sqlite_storage.h"
#include "support/read_only_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The game, launched on the store in a folder.
struct Game {
  explicit Game(const fs::path& folder) : host(folder) {
    player.frameRate = 30;
    player.Launch();
  }
  void Play(const std::string& script) { runner.Run(ParseScript(script, "inline")); }

  // The order of these members matters: the player holds on to the host and the still empty
  // engine, and the runner to the player, so each is built after what it needs and destroyed
  // before it.
  HeadlessHost host;
  std::optional<Engine> engine;
  Player player{host, engine};
  ScriptRunner runner{player, std::cout};
};

class StoreFileTest : public testing::Test {
 protected:
  // The temporary game lives for this one statement, so each call is a full launch and a full
  // exit, and `Stored` afterwards reads what the finished game left behind.
  void Play(const std::string& script) { Game(folder).Play(script); }
  PreferenceValues Stored() { return SqliteStorage(folder).Load(); }

  ScratchFolder scratch;
  // Taken from `scratch`, as `file` is from `folder`, so the three must stay declared in this
  // order.
  fs::path folder = scratch.Path();
  fs::path file = SqliteStorage(folder).File();
};

// Ends with a line break so that further steps can be appended.
constexpr const char* kDressAndFire = "visit build-mode\n wait 1\n tap random-skin\n fire\n";

TEST_F(StoreFileTest, TheGamePlaysAndSavesAgainAfterATruncation) {
  Play(kDressAndFire);
  const auto whole = fs::file_size(file);
  // Each round cuts the file that the round before played on and saved, down to an empty one.
  // `whole` stays the size after the first play.
  for (const auto size : {whole - 1, whole / 2, uintmax_t{50}, uintmax_t{0}}) {
    fs::resize_file(file, size);
    Play(std::string(kDressAndFire) + "visit mini-game\n set pref:Coins 77");
    EXPECT_THAT(Stored(), testing::Contains(testing::Pair("Coins", 77))) << size;
  }
}

TEST_F(StoreFileTest, TheGamePlaysOnAStoreThatCannotBeWritten) {
  Play("visit menu\n set pref:Coins 77");
  const PreferenceValues before = Stored();
  // Holds until the test ends, so `Stored` below also reads from the folder while it is read-only.
  // The 77 coins were saved before, and the script expects to see them although nothing can be
  // written.
  const ReadOnlyFolder readOnly(folder);
  Play(std::string(kDressAndFire) + "visit mini-game\n visit menu\n expect coins.text == 77");
  EXPECT_EQ(Stored(), before);
}

TEST_F(StoreFileTest, ThePlayerIsToldWhileProgressCannotBeSavedUntilItIsSaved) {
  // Optional, so that the folder can be made writable again while the same game is still running.
  std::optional<ReadOnlyFolder> readOnly(folder);
  Game game(folder);
  game.Play(
      "expect saveWarning/line.active == false\n visit menu\n set pref:Coins 77\n"
      "until saveWarning/line.active == true\n visit build-mode\n visit mini-game\n"
      "expect saveWarning/line.active == true");
  readOnly.reset();
  // The coins changed while nothing could be saved. Once the warning goes away they must be in the
  // store, without another change to them.
  game.Play("until saveWarning/line.active == false");
  EXPECT_THAT(Stored(), testing::Contains(testing::Pair("Coins", 77)));
}

// Folds keys and values in the order of iteration: one entry whose key hashes to 2 and value to 3
// gives (0 * 31 + 2) * 31 + 3 = 65. Hashes from the game can be compared with those of the test
// because the game is a fork of the same program.
size_t HashOf(const PreferenceValues& values) {
  size_t hash = 0;
  for (const auto& [key, value] : values) {
    hash = (hash * 31 + std::hash<std::string>()(key)) * 31 + std::hash<PreferenceValue>()(value);
  }
  return hash;
}

/// The preferences as the game saw them at one moment.
struct Moment {
  std::chrono::microseconds time;
  size_t hash;
};

/// A host that notes a `Moment` in a diary, also before each commit: the frame may never end.
class WatchedHost : public HeadlessHost, private PreferenceStorage {
 public:
  WatchedHost(const fs::path& folder, int diary) : HeadlessHost(folder), _diary(diary) {}

  // The host is its own storage, so the loads and commits of the game pass through the overrides
  // below on their way to the real store.
  PreferenceStorage& Storage() override { return *this; }
  void Note(const PreferenceValues& values) {
    const Moment moment{now.sinceUnixEpoch, HashOf(values)};
    // Goes straight to the descriptor, without a buffer in the process, so a record once written
    // outlives a SIGKILL. `_exit` ends the forked child without running the exit handlers it
    // inherited from the test program.
    if (write(_diary, &moment, sizeof moment) < 0) _exit(1);
  }

 private:
  PreferenceValues Load() override {
    // The qualified call reaches the real storage. A plain `Storage()` would come back to this
    // object and recurse.
    _committed = HeadlessHost::Storage().Load();
    return _committed;
  }
  bool Commit(std::span<const PreferenceChange> changes) override {
    for (const auto& [key, value] : changes) {
      // `emplace` leaves an existing key alone, so the old value has to go first. A change without
      // a value is a deletion and ends here.
      _committed.erase(std::string(key));
      if (value) _committed.emplace(key, *value);
    }
    // Noted before the commit, so that a kill at any point inside it leaves a store that matches
    // either an earlier record or this one.
    Note(_committed);
    return HeadlessHost::Storage().Commit(changes);
  }

  int _diary;
  PreferenceValues _committed;
};

// Runs in the forked child and must not return into the copy of the test there. `noexcept` turns
// an escaping exception into the end of the process, which the parent notices.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, int diary, uint64_t seed) noexcept {
  WatchedHost host(folder, diary);
  host.seed = seed;
  std::optional<Engine> engine;
  Player player(host, engine);
  // `%` binds tighter than `<<`, so this is 30, 60 or 120: seed 7 gives 30 << 1 = 60.
  player.frameRate = 30 << seed % 3;
  player.afterFrame = [&] { host.Note(Shared<PreferenceStore>().Values()); };
  player.Launch();
  for (Monkey monkey(player);;) monkey.Play(600);
}

std::vector<Moment> ReadDiary(const fs::path& diary) {
  // The division drops an incomplete record at the end: with records of 16 bytes, a diary of 40
  // bytes holds two moments.
  std::vector<Moment> moments(fs::file_size(diary) / sizeof(Moment));
  std::ifstream(diary).read(reinterpret_cast<char*>(moments.data()),
                            std::ssize(moments) * sizeof(Moment));
  return moments;
}

// With --gtest_repeat it goes on to other seeds.
TEST_F(StoreFileTest, TenKillsLoseNoChangeOlderThanASecond) {
  // Static, so that its state carries over from one repetition to the next. It starts from the
  // default seed, so each start of the program goes through the same sequence.
  static std::minstd_rand random;
  const fs::path diary = scratch.Path() / "diary";
  for (int round = 0; round < 10; ++round) {
    const uint64_t seed = random();
    // Stands for the store as the round found it, in case the game is killed before anything newer
    // is saved.
    const Moment atStart{{}, HashOf(Stored())};
    // Empties the diary of the round before. It is opened ahead of the fork, so that the child
    // inherits the descriptor and the file exists when the parent asks for its size.
    const int diaryFile = creat(diary.c_str(), S_IRUSR | S_IWUSR);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) PlayUntilKilled(folder, diaryFile, seed);
    close(diaryFile);

    // The game is not told when, and runs on while this sleeps.
    const uintmax_t frames = random() % 3000;
    int status = 0;
    do {
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
      // With WNOHANG the result is 0 as long as the child is running.
      ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "it ended by itself with seed " << seed;
    } while (fs::file_size(diary) < frames * sizeof(Moment));
    kill(game, SIGKILL);
    // Waits for the process to be gone, so that neither the diary nor the store can change while
    // they are read.
    waitpid(game, &status, 0);

    std::vector<Moment> moments = ReadDiary(diary);
    moments.insert(moments.begin(), atStart);
    const size_t stored = HashOf(Stored());
    // Searched from the back, because the game may have held the same values more than once and
    // the latest time counts.
    const auto saved = std::find_if(moments.rbegin(), moments.rend(),
                                    [&](const Moment& moment) { return moment.hash == stored; });
    ASSERT_NE(saved, moments.rend()) << "the game never held what is stored, with seed " << seed;
    // Nothing was lost. This also keeps `saved.base()` below from being the end of the vector.
    if (saved == moments.rbegin()) continue;
    // `base()` is the element after the one found, the first moment that was lost. With moments at
    // 100, 200 and 300 ms and the one at 100 stored, the age is 300 - 200 = 100 ms. The empty time
    // of `atStart` therefore never enters the sum.
    const auto age = moments.back().time - saved.base()->time;
    std::cout << "lost the changes of the last " << age / 1ms << " ms\n";
    EXPECT_LE(age, 1s) << "with seed " << seed;
  }
}

}  // namespace
