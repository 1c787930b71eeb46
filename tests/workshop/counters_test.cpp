/*
 * Feeds shots and reloads to a bullet counter and compares its display, reduced to a short string,
 * with the expected one. The same `root` and `counter` serve a whole test, and calling `SetUp`
 * again replaces the display. Time has to be played on before moving tiles are read.
 */
#include "foundation/saves/game_settings.h"
#include "support/engine_test.h"
#include "workshop/counters/multi_bullets_ui.h"

namespace {

using Style = TileBaseBulletsUIControllerType;

class CountersTest : public EngineTest {
 protected:
  void Show(int max, int current, bool number, Style style = Style::Move) {
    const Asset<Sprite> round = Resources::Get<Sprite>("Rounds/rifle");
    counter.SetUp(max, current,
                  {number, style, round, {round, Resources::Get<Sprite>("Rounds/rifle-spent")}, 4});
  }

  /// The number, or a mark for each tile: `|` live, `.` shot and ` ` gone.
  std::string Reading() const {
    // A counter that has a text is read as a number, otherwise its tiles are read. Inactive tiles
    // are included and tested first, so a tile that is gone gives a space even if it was shot.
    if (const Text* text = root.GetComponentInChildren<Text>()) return text->GetText();
    std::string marks;
    for (const auto* tile : root.GetComponentsInChildren<Build::BulletTileUI>(Inactive::Include)) {
      marks += !tile->GetGameObject().ActiveSelf() ? ' ' : tile->Shooted() ? '.' : '|';
    }
    return marks;
  }

  // Must stay above `counter`, because members are initialised in the order of declaration and
  // `counter` is looked up in `root`.
  GameObject& root =
      Spawn(R"({"extends": "BulletCounter", "RectTransform": {"size": [400, 104]}})");
  Build::MultiBulletsUI& counter = *root.GetComponent<Build::MultiBulletsUI>();
};

TEST_F(CountersTest, EachDisplayCountsDownToZeroAndUpAgain) {
  const struct {
    bool number;
    Style style;
    const char *oneFired, *empty, *reloaded;
  } displays[] = {
      {true, Style::Move, "x2", "x0", "x4"},
      {false, Style::Fixed, "||...", ".....", "||||."},
      {false, Style::Move, "||   ", "     ", "|||| "},
  };
  for (const auto& display : displays) {
    // Each display starts at 3 of 5. One shot leaves 2, and of the next four shots two find
    // nothing to take, so the count stops at 0. A reload brings 4, and the shot with unlimited
    // ammo leaves it at 4.
    GameSettings::SetEnableUnlimitedAmmo(false);
    Show(5, 3, display.number, display.style);
    Play(0.5f);
    counter.Fire();
    Play(0.5f);
    EXPECT_EQ(Reading(), display.oneFired);

    for (int i = 0; i < 4; ++i) counter.Fire();
    Play(0.5f);
    EXPECT_EQ(Reading(), display.empty);
    EXPECT_EQ(counter.CurrentBullets(), 0);

    counter.Reload(4);
    GameSettings::SetEnableUnlimitedAmmo(true);
    counter.Fire();
    Play(0.5f);
    EXPECT_EQ(Reading(), display.reloaded);
  }
}

TEST_F(CountersTest, MovingTilesEndRightWhenShotsAndReloadsOverlap) {
  Show(5, 5, false);
  Step(2);
  counter.Fire();  // while the row still fills
  Play(0.5f);
  EXPECT_EQ(Reading(), "|||| ");

  counter.Fire();
  Step(5);
  counter.Reload(5);  // while that tile is in the air
  Play(0.5f);
  EXPECT_EQ(Reading(), "|||||");
  // The tile that was reloaded in mid-air must be back in the row, with no height or tilt left
  // over from its flight.
  for (const auto* tile : root.GetComponentsInChildren<Build::BulletTileUI>()) {
    EXPECT_EQ(tile->GetRect().AnchoredPosition().y, 0);
    EXPECT_EQ(tile->GetTransform().LocalEulerAngles().z, 0);
  }

  // Reloading to 2 from 5 lowers the count, and the display is read without running a frame.
  counter.Reload(2);
  EXPECT_EQ(Reading(), "||   ") << "a surplus goes at once";
}

TEST_F(CountersTest, ALongRowShrinksToFitAndABadSettingMakesNone) {
  // Sixty tiles have to fit the 400 units that the counter is wide.
  Show(60, 60, false, Style::Fixed);
  Step();
  EXPECT_NEAR(root.Find("row")->GetComponent<RectTransform>()->ScreenRect().Size().x, 400, 0.1);

  // Default settings build no tiles and clear the earlier row. The shot is then ignored, so the
  // count stays at 5.
  counter.SetUp(5, 5, BulletsUISetting{});
  counter.Fire();
  Step();
  EXPECT_EQ(Reading(), "");
  EXPECT_EQ(counter.CurrentBullets(), 5);
}

}  // namespace
