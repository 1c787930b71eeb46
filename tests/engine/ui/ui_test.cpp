/*
 * Drives the interface with simulated touches and screen sizes, and checks layout rectangles,
 * button presses and pointer queries. The fixture spawns one screen with a button and counts its
 * clicks. Finger pushes one touch event and steps a frame, so each event is handled before the
 * next is sent.
 */
#include "engine/input/input_device.h"
#include "engine/screen.h"
#include "engine/shared.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "support/engine_test.h"

namespace {

class Interface : public EngineTest {
 protected:
  Interface() {
    Step();
    button.Clicked.Add(&button, [this] { ++clicks; });
  }

  void Finger(TouchPhase phase, Vec2 point, int id = 0) {
    Shared<InputDevice>().PushTouch(id, phase, point);
    Step();
  }

  Rect RectOf(const char* name) {
    return screen.Find(name)->GetComponent<RectTransform>()->ScreenRect();
  }

  GameObject& screen = Spawn(R"({"extends": "Screen", "children": {
      "button": {"extends": "RoundButton"},
      "picture": {"RectTransform": {"anchor": "Stretch"}, "Image": {"sprite": "Ui/white"}},
      "safe": {"RectTransform": {"anchor": "SafeArea"}, "children": {
        "corner": {"RectTransform": {"anchor": "TopLeft", "pivot": [0, 1], "size": [200, 100]}},
        "bar": {"RectTransform": {"anchor": "StretchBottom", "position": [0, 50], "size": [-40, 100]}}
      }}}})");
  // Has to be declared after screen, since members are initialised in order and this one searches
  // the spawned hierarchy.
  Button& button = *screen.GetComponentInChildren<Button>();
  int clicks = 0;
  const Vec2 onButton{960, 540};
  const Vec2 beside{300, 540};
};

}  // namespace

TEST_F(Interface, RectanglesFollowTheScreenAndItsSafeArea) {
  Screen::Resize(1200, 540);
  Screen::SetSafeArea({{75, 0}, {1200, 540}});
  Step();
  // Both screen sizes here scale the design by 0.5, so 200 by 100 becomes 100 by 50, hung from the
  // safe area's top left corner at (75, 540).
  EXPECT_EQ(RectOf("corner"), (Rect{{75, 490}, {175, 540}}));
  // The size of -40 is relative to the safe area's width: scaled to -20, it takes 10 off each end
  // of 75 to 1200.
  EXPECT_EQ(RectOf("bar"), (Rect{{85, 0}, {1190, 50}}));

  // Resizing also drops the safe area set above, so the corner starts at x = 0 again.
  Screen::Resize(960, 720);
  Step();
  EXPECT_EQ(RectOf("corner"), (Rect{{0, 670}, {100, 720}}));
}

TEST_F(Interface, OnlyATouchThatBeginsAndEndsOnAButtonClicksIt) {
  const struct {
    Vec2 from, to;
    TouchPhase end;
    int clicks;
  } cases[] = {{onButton, onButton, TouchPhase::Ended, 1},
               {onButton, beside, TouchPhase::Ended, 0},
               {beside, onButton, TouchPhase::Ended, 0},
               {onButton, onButton, TouchPhase::Canceled, 0}};
  for (const auto& touch : cases) {
    Finger(TouchPhase::Began, touch.from);
    EXPECT_EQ(Ui::IsPointerOver(0), touch.from == onButton);
    Finger(TouchPhase::Moved, touch.to);
    Finger(touch.end, touch.to);
    // Takes the count and zeroes it, so that a click from one case can't leak into the next.
    EXPECT_EQ(std::exchange(clicks, 0), touch.clicks);
    EXPECT_FALSE(button.IsPressed());
  }
}

TEST_F(Interface, ASecondFingerNeitherReleasesNorClicksAHeldButton) {
  Finger(TouchPhase::Began, onButton, 0);
  Finger(TouchPhase::Began, onButton, 1);
  // Finger 0 still holds the button, so the end of finger 1 over it counts for nothing.
  Finger(TouchPhase::Ended, onButton, 1);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(clicks, 0);

  // Finger 0 never lifts in this test; deactivation has to clear the press by itself, without a
  // frame in between.
  button.GetGameObject().SetActive(false);
  EXPECT_FALSE(button.IsPressed());
}

TEST_F(Interface, ATapThatClosesAPanelStillCountsAsOverIt) {
  button.Clicked.Add(&button, [this] { Destroy(&screen); });
  Finger(TouchPhase::Began, onButton);
  Finger(TouchPhase::Ended, onButton);
  EXPECT_EQ(clicks, 1);
  // The button went with the screen during the click, so the answer must rest on what the finger
  // hit before that.
  EXPECT_TRUE(Ui::IsPointerOver(0));
}
