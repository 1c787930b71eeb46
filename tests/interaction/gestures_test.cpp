/*
 * Drives the interaction detectors of the "Toys" scene with scripted fingers and with automatic
 * providers, and checks the movement, turns and events that result. The Toys component sums the
 * movement and appends a letter to a string for each event, so one comparison covers both the
 * number of events and their order. Detectors listen to one provider at a time, and tests that
 * lend them to an automatic one give them back to the input controller before fingers are used
 * again.
 */
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "interaction/automatic/angular_auto_interaction_provider.h"
#include "interaction/automatic/linear_auto_interaction_provider.h"
#include "interaction/automatic/tap_auto_interaction_provider.h"
#include "interaction/toys.h"
#include "support/game_test.h"

namespace {

class GesturesTest : public GameTest {
 protected:
  GesturesTest() {
    // Registered before the launch, because the scene being loaded creates a Toys component by
    // this name.
    RegisterComponent<Toys>("Toys");
    player.screenSize = {1920, 1080};
    player.Launch("Toys");
    toys = Scenes::FindAll<Toys>().front();
    Step();
  }

  // Runs a provider through a whole cycle: attach, update, start, one update after every frame,
  // stop, and a last update before the input controller takes over again. The totals in Toys are
  // not reset, so they carry over from one call to the next.
  void Work(SteadyAutoInteractionProvider& provider, int frames, float seconds = kFrame) {
    toys->SetProvider(&provider);
    provider.Update();
    provider.Start();
    for (int i = 0; i < frames; ++i) {
      Step(1, seconds);
      provider.Update();
    }
    provider.Stop();
    provider.Update();
    toys->SetProvider(InputController::Instance());
  }

  Ref<Toys> toys;
};

TEST_F(GesturesTest, AFingerDragsTurnsTapsAndPresses) {
  // The slider moves one unit per 100 pixels along its axis: 250 across gives 2.5 and the 300
  // upwards count for nothing. The letters add up through the script. The bell's tap comes before
  // its start (TS), the pedal's down before its start and its up after its end (DS, EU), and the
  // tap on empty ground adds none.
  Run(R"(
    press slider
    move 250 300 0.3
    release
    expect toys:Toys.slid == 2.5

    # A quarter turn, from the right of the pivot to above it.
    press 1710,840
    move -150 150 0.3
    release
    expect toys:Toys.turned > 89.99
    expect toys:Toys.turned < 90.01
    expect toys:Toys.heard == SESE

    press bell
    expect toys:Toys.heard == SESETS
    release
    press pedal
    release
    tap 100,100
    expect toys:Toys.heard == SESETSEDSEU
  )");
}

TEST_F(GesturesTest, ADragEndsOnAButtonAndNoneBeginsThere) {
  // The finger covers 1200 pixels, worth 12 units, yet the drag ends at 5 or just short of it,
  // while the finger is still down. The later release therefore adds no second E.
  Run(R"(
    press slider
    move 1200 0 1
    expect toys:Toys.heard == SE
    expect toys:Toys.slid > 4.7
    expect toys:Toys.slid <= 5
    release

    press 960,540
    move -600 0 0.5
    expect camera:InputController.CurrentState == None
    release
    expect toys:Toys.heard == SE
  )");
}

TEST_F(GesturesTest, OnlyAShakeRaisesItsEvent) {
  Run(R"(
    wait 1
    expect toys:Toys.shakes == 0
    shake
    until toys:Toys.shakes > 0
  )");
}

TEST_F(GesturesTest, AHeldDetectorKeepsItsDragAndItsProvider) {
  Run("press slider");
  // The detector is disabled and disposed of while the finger holds it. The drag still runs its
  // 100 pixels and ends once; the tap that follows goes unheard.
  toys->slider->SetEnableInteraction(false);
  toys->slider->Dispose();
  Run("move 100 0 0.1\n release\n tap slider");
  EXPECT_NEAR(toys->slid, 1, 1e-3);
  EXPECT_EQ(toys->heard, "SE");
  EXPECT_EQ(toys->slider->InteractionProvider(), InputController::Instance());
}

TEST_F(GesturesTest, TheLinearProviderDragsAtItsSpeedEitherWay) {
  LinearAutoInteractionProvider provider(*toys->slider);
  Work(provider, 20);
  EXPECT_NEAR(toys->slid, 1, 1e-3) << "five pixels a frame";
  provider.SetPositiveDirection(false);
  // Continues from the 1 reached above: 60 frames of 5 pixels the other way are -3 units, which
  // leaves -2.
  Work(provider, 60);
  EXPECT_NEAR(toys->slid, -2, 1e-3);
  EXPECT_EQ(toys->heard, "SESE");
}

TEST_F(GesturesTest, TheAngularProviderTurnsAtItsSpeedWhateverTheFrameRate) {
  // The expected turn is speed * frames * seconds, as in 500 * 24 / 120 = 100. The last case would
  // be 200 degrees in a single frame, which could pass for -160, so the turn is held to 170.
  const struct {
    float speed;
    bool positive;
    int frames;
    float seconds, degrees;
  } cases[] = {
      {360, true, 15, kFrame, 90},
      {500, false, 24, 1.f / 120, -100},
      {60, true, 120, 1.f / 120, 60},
      // A hitch must not wrap round into a turn the other way.
      {2000, true, 1, 0.1f, 170},
  };
  for (const auto& c : cases) {
    AngularAutoInteractionProvider provider(*toys->dial);
    provider.SetSpeed(c.speed);
    provider.SetPositiveDirection(c.positive);
    toys->turned = 0;
    Work(provider, c.frames, c.seconds);
    EXPECT_NEAR(toys->turned, c.degrees, 0.5) << c.speed;
    // After the cycle the dial must read the default pointer again and not one that belongs to the
    // provider, which dies at the end of this pass.
    EXPECT_EQ(&toys->dial->MousePointerProvider(),
              &AngularInteractionDetector::DEFAULT_MOUSE_POINTER_PROVIDER());
  }
}

TEST_F(GesturesTest, TheTapProviderTapsInsideOneCallWhileFingersAreKeptOut) {
  TapAutoInteractionProvider provider(*toys->bell);
  toys->SetProvider(&provider);
  // Fingers do not reach the pedal while another provider is attached, so no D or U is heard, and
  // Start alone yields the bell's three letters.
  Tap("pedal");
  provider.Start();
  EXPECT_EQ(toys->heard, "TSE");
}

TEST_F(GesturesTest, ADetectorOutlivesAProviderThatDiesInMidDrag) {
  {
    AngularAutoInteractionProvider provider(*toys->dial);
    toys->SetProvider(&provider);
    // The provider is destroyed without a Stop, while its drag is running. The drag must still end
    // exactly once, and the dial must afterwards turn under a real finger.
    provider.Start();
  }
  toys->SetProvider(InputController::Instance());
  EXPECT_EQ(toys->heard, "SE");
  Drag("1710,840", {-150, 150}, 0.2);
  EXPECT_NEAR(toys->turned, 90, 0.01);
}

}  // namespace
