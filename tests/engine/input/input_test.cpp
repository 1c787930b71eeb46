/*
 * Queues raw touches, keys and shakes on the shared InputDevice, steps the engine and checks what
 * the static Input reads back in each frame. The device may receive several events between two
 * frames, while Input shows one phase per finger per frame, so a queue can take several steps to
 * drain. Frames turns those steps into short strings that the tests compare whole.
 */
#include "engine/input/input.h"

#include <fmt/core.h>

#include "engine/input/input_device.h"
#include "engine/shared.h"
#include "support/engine_test.h"

namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public EngineTest {
 protected:
  void Push(int finger, TouchPhase phase, float x) { device.PushTouch(finger, phase, {x, 0}); }

  /// The touches of each of the next frames, as "finger phase x+delta".
  std::vector<std::string> Frames(int count) {
    // Indexed by the numeric value of TouchPhase, so the words must stay in the order of its
    // enumerators.
    static constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
    std::vector<std::string> frames(count);
    for (std::string& frame : frames) {
      // The step comes before the read, so events pushed earlier appear in the first string. A
      // frame without touches leaves an empty string.
      Step();
      for (const Touch& touch : Input::Touches()) {
        frame +=
            fmt::format("{}{} {} {}{:+}", frame.empty() ? "" : ", ", touch.fingerId,
                        kPhases[static_cast<int>(touch.phase)], touch.position.x, touch.delta.x);
      }
    }
    return frames;
  }

  InputDevice& device = Shared<InputDevice>();
};

// The end at 30 lies away from the last position, so the finger first moves there (10 to 30, delta
// +20) and ends a frame later with no delta. The second tap does not travel and needs just two
// frames.
TEST_F(InputTest, GesturesShorterThanAFrameLoseNothing) {
  Push(0, Began, 10);
  Push(0, Moved, 15);
  Push(0, Ended, 30);
  Push(0, Began, 50);
  Push(0, Ended, 50);
  EXPECT_THAT(Frames(6), ElementsAre("0 began 10+0", "0 moved 30+20", "0 ended 30+0",
                                     "0 began 50+0", "0 ended 50+0", ""));

  // Press and release arrive before one step, yet the press is seen for a whole frame and the
  // release is put off to the next.
  device.PushKey(Key::R, true);
  device.PushKey(Key::R, false);
  Step();
  EXPECT_TRUE(Input::KeyDown(Key::R) && Input::KeyHeld(Key::R) && !Input::KeyUp(Key::R));
  Step();
  EXPECT_TRUE(!Input::KeyDown(Key::R) && !Input::KeyHeld(Key::R) && Input::KeyUp(Key::R));
}

// The second Began closes the old touch with a cancel at its last position, 10, and starts the new
// one a frame later at 20.
TEST_F(InputTest, AFingerThatLostItsReleaseIsCancelledBeforeItBeginsAgain) {
  Push(0, Began, 10);
  Push(0, Began, 20);
  EXPECT_THAT(Frames(4),
              ElementsAre("0 began 10+0", "0 canceled 10+0", "0 began 20+0", "0 still 20+0"));
}

TEST_F(InputTest, ASecondFingerNeverTakesOverThePointer) {
  Push(7, Began, 10);
  Push(3, Began, 90);
  Step();
  EXPECT_TRUE(Input::PointerPressed());

  Push(7, Ended, 10);
  EXPECT_THAT(Frames(1), ElementsAre("7 ended 10+0, 3 still 90+0"));
  EXPECT_TRUE(Input::PointerReleased() && !Input::PointerCanceled());

  // Finger 3 is still down after finger 7 has gone, but its move leaves the pointer unheld and
  // resting at 10, where finger 7 let go.
  Push(3, Moved, 80);
  EXPECT_THAT(Frames(1), ElementsAre("3 moved 80-10"));
  EXPECT_FALSE(Input::PointerHeld() || Input::PointerPressed() || Input::PointerReleased());
  EXPECT_EQ(Input::PointerPosition().x, 10);
}

TEST_F(InputTest, GoingToTheBackgroundLetsGoOfEverything) {
  Push(0, Began, 10);
  device.PushKey(Key::Escape, true);
  Step();
  engine->SetPaused(true);
  engine->SetPaused(false);
  // Belongs to a touch that the pause has already cancelled, so it is dropped: the cancel is
  // reported at 10, not 20.
  Push(0, Moved, 20);

  EXPECT_THAT(Frames(1), ElementsAre("0 canceled 10+0"));
  EXPECT_TRUE(Input::PointerCanceled());
  EXPECT_FALSE(Input::KeyHeld(Key::Escape));
  EXPECT_THAT(Frames(1), ElementsAre(""));
}

TEST_F(InputTest, WhatBeginsBehindABlockNeverReachesTheGame) {
  Push(0, Began, 10);
  Step();
  // The optional lets the test end the block at a chosen point by destroying it.
  std::optional<InputBlock> block(std::in_place);
  Push(1, Began, 20);
  device.PushKey(Key::Escape, true);
  device.Shake();

  EXPECT_THAT(Frames(1), ElementsAre("0 canceled 10+0"));
  EXPECT_EQ(Input::Acceleration(), kRestingAcceleration);
  // Raw looks past the block and still lists both fingers.
  EXPECT_EQ(Input::Raw().touches.size(), 2u);
  EXPECT_TRUE(Input::Raw()[Key::Escape].down);

  block.reset();
  // Finger 1 began behind the block, so its end stays hidden even now that the block is gone. The
  // same goes for Escape, which is still down on the device.
  Push(1, Ended, 30);
  Push(2, Began, 40);
  device.Shake();
  EXPECT_THAT(Frames(1), ElementsAre("2 began 40+0"));
  EXPECT_FALSE(Input::KeyHeld(Key::Escape));
  EXPECT_NE(Input::Acceleration(), kRestingAcceleration);
}

}  // namespace
