/*
 * Plays short scripts against the "Targets" scene and checks the errors they raise, the text they
 * print and the touches the game receives. A probe component, placed in the running scene, records
 * presses and releases frame by frame, and the tests compare these records with what the script
 * asked for. Scripts that include others find them as files written to the host's data folder
 * beforehand. A probe belongs to one launch, so a test that relaunches has to add a new one.
 */
#include "hosts/headless/script/script.h"

#include <fstream>

#include "engine/input/input.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Notes what reaches the game of the script's moves.
struct InputProbe : Component {
  void OnFrame() override {
    if (Input::PointerPressed()) presses.push_back(Input::PointerPosition());
    for (const GameObject* pad : FindObjects("pad")) {
      // The comparison is exact, so a press counts when it lands on the pad's own projected point,
      // not merely somewhere within its area. The product of the two conditions adds 0 or 1.
      pressesOnPads += Input::PointerPressed() && ScreenPoint(*pad) == Input::PointerPosition();
    }
    if (Input::PointerReleased()) releases.push_back(Input::PointerPosition());
    // Throws from inside a frame of the game, which lets "key G" show that such an exception also
    // comes out as a ScriptError with the script's line.
    if (Input::KeyUp(Key::G) && failOnG) throw std::runtime_error("broken");
  }

  std::vector<Vec2> presses;
  std::vector<Vec2> releases;
  int pressesOnPads = 0;
  bool failOnG = false;
};

class ScriptTest : public GameTest {
 protected:
  ScriptTest() { player.Launch("Targets"); }

  InputProbe& AddProbe() { return GameObject::Create("probe").AddComponent<InputProbe>(); }

  std::string Write(const std::string& name, const std::string& text) {
    const std::string file = host.DataFolder() + "/" + name;
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // script can include the file.
    std::ofstream(file) << text;
    return file;
  }
};

TEST_F(ScriptTest, AFailureNamesItsLineAndTheReason) {
  AddProbe().failOnG = true;
  const std::pair<std::string, const char*> cases[] = {
      {"jump", "unknown command"},
      {"move 1 2", "write it as move DX DY SECONDS"},
      {"wait soon", "\"soon\" is not a number"},
      {"tap \"left", "a quote is not closed"},
      {"tap hidden", "no active object"},
      {"tap \"far away\"", "not on the screen"},
      {"tap pad", "fits 2 objects"},
      {"release", "no finger is down"},
      {"key G", "broken"},
      {"expect hidden.active == true", "it is false"},
      {"expect speaker:AudioSource.volume > 0.5", "it is 0.5"},
      {"expect nothing.text != x", "it is absent"},
      {"expect hidden.active = false", "is none of"},
      {"expect speaker:AudioSource.loudness == 1", "there is no \"loudness\""},
      {"expect speaker:Camera.size == 1", "its components are AudioSource"},
      {"expect sound:Misspelt == 0", "no sound is named"},
      {"until hidden.active == true", "after 30 s it is still false"},
      {"repeat 2", "no \"end\""},
      {"include missing.steps", "can't be read"},
      {"include " + Write("loop.steps", "include loop.steps"), "includes itself"},
  };
  for (const auto& [line, reason] : cases) {
    // A comment and a harmless command come first, so the faulty line is the third and "inline:3:
    // " also proves that comments are counted.
    const std::string script = "# a comment\nwait 0\n" + line;
    EXPECT_THAT([&] { Run(script); }, ThrowsMessage<ScriptError>(testing::AllOf(
                                          HasSubstr("inline:3: "), HasSubstr(reason))))
        << line;
  }
}

TEST_F(ScriptTest, SharedStepsReachTheGameAsTouches) {
  const InputProbe& probe = AddProbe();
  // The include's arguments replace $1 and $2: with "left -40" the steps become "press left/pad"
  // and "move -40 0 0.2".
  const std::string steps = Write("pull.steps", "press $1/pad\nmove $2 0 0.2\nrelease");

  Run("repeat 2\n include " + steps + " left -40\n end\n tap 5,6");

  EXPECT_THAT(probe.presses, testing::SizeIs(3));
  // Asserted rather than expected, because the lines below index into the list. Two rounds of the
  // repeat and the final tap make three.
  ASSERT_THAT(probe.releases, testing::SizeIs(3));
  EXPECT_LT(glm::distance(probe.releases[1], Vec2(400, 460)), 0.01f);
  EXPECT_EQ(probe.releases[2], Vec2(5, 6));
}

TEST_F(ScriptTest, ARestartKeepsTheStoreAndNothingElse) {
  AddProbe();
  Preferences::SetFloat("Charge1.0", 0.25f);
  // The stored 0.25 survives the restart while the probe does not, and a vanished object's
  // "active" reads as false instead of failing the script.
  EXPECT_EQ(Run("restart\n print pref:Charge1.0\n print probe.active"),
            "pref:Charge1.0 = 0.25\nprobe.active = false\n");
}

TEST_F(ScriptTest, TheMonkeyRepeatsItselfForOneSeedAndAimsAtWhatIsTouchable) {
  // The seed is set before the relaunch and the probe added after it. The presses are returned by
  // value, since the next relaunch discards the probe that holds them.
  const auto pressesWith = [&](uint64_t seed) {
    host.seed = seed;
    player.Relaunch();
    const InputProbe& probe = AddProbe();
    Run("monkey 60");
    return probe.presses;
  };
  const std::vector<Vec2> presses = pressesWith(1);
  EXPECT_EQ(pressesWith(1), presses);
  EXPECT_NE(pressesWith(2), presses);

  // This is the probe of the latest run, the one with seed 2.
  const InputProbe& probe = *Scenes::FindAll<InputProbe>().front();
  EXPECT_GT(probe.pressesOnPads, std::ssize(probe.presses) / 2);
}

TEST_F(ScriptTest, AScreenshotShowsTheRunningGameAlsoAfterARestart) {
  // The relaunch that ends the first pass prepares the second, which repeats the same checks on a
  // restarted game.
  for (int launch = 0; launch < 2; ++launch) {
    const auto picture = player.Screenshot();
    EXPECT_EQ(Vec2Int(picture.width, picture.height), player.screenSize);
    EXPECT_NEAR(picture.At(5, 5).b, 0.6f, 0.01f);
    player.Relaunch();
  }
}

}  // namespace
