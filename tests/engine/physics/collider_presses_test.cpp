/*
 * Sends touches through a camera to a pad with a collider and records which press callbacks it
 * hears, in order. Each case is a touch that begins at one world x and ends or is cancelled at
 * another. A click needs both ends on the pad, with nothing nearer to the camera in the way.
 */
#include "engine/physics/collider_presses.h"

#include "engine/input/input_device.h"
#include "engine/render/camera.h"
#include "engine/shared.h"
#include "support/engine_test.h"

namespace {

class Pad : public Component, public IPressable {
 public:
  void OnPress() override { heard += "press "; }
  void OnClick() override { heard += "click "; }
  void OnRelease() override { heard += "release"; }

  std::string heard;
};

class ColliderPressesTest : public EngineTest {
 protected:
  void Touch(TouchPhase phase, float worldX) {
    // Needs a main camera in the scene, since the touch is given in world units and the device
    // takes screen points.
    const Vec2 onScreen(Camera::Main()->WorldToScreenPoint({worldX, 0, 0}));
    Shared<InputDevice>().PushTouch(0, phase, onScreen);
    // An end away from the last position is first reported as a move, so one step would not yet
    // deliver it.
    Step(2);
  }
};

TEST_F(ColliderPressesTest, AClickBeginsAndEndsOnTheSameUncoveredObject) {
  GameObject& scene = Spawn(R"({"children": {
    "camera": {"position": [0, 0, -10], "Camera": {}},
    "pad": {"BoxCollider": {"size": [4, 1, 1]}},
    "cover": {"position": [1.5, 0, -2], "BoxCollider": {}}}})");
  Pad& pad = scene.Find("pad")->AddComponent<Pad>();
  const struct {
    float from, to;
    TouchPhase end;
    const char* heard;
  } cases[] = {
      {0, -1, TouchPhase::Ended, "press click release"},
      {0, -3, TouchPhase::Ended, "press release"},
      {0, 0, TouchPhase::Canceled, "press release"},
      {-3, 0, TouchPhase::Ended, ""},
      {1.5f, 1.5f, TouchPhase::Ended, ""},
  };
  for (const auto& [from, to, end, heard] : cases) {
    Touch(TouchPhase::Began, from);
    Touch(end, to);
    // The exchange empties the record, so each case starts with nothing heard.
    EXPECT_EQ(std::exchange(pad.heard, ""), heard) << from << " to " << to;
  }
}

}  // namespace
