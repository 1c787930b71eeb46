/*
 * Exercises the camera controller's framing and animations, and an object that tracks a target
 * given in screen coordinates. Each test spawns its camera from JSON, changes the screen or starts
 * an animation, lets frames pass and then reads the result. The screen size has to be set before
 * positions are compared, since it decides how many pixels make a unit.
 */
#include "engine/render/camera.h"

#include "engine/screen.h"
#include "interaction/camera/camera_controller.h"
#include "interaction/camera/tracker_game_object.h"
#include "support/engine_test.h"

namespace {

class CameraTest : public EngineTest {
 protected:
  CameraController& SpawnCamera() {
    return *Spawn(R"({"position": [0, 0, -50], "Camera": {}, "CameraController": {}})")
                .GetComponent<CameraController>();
  }
};

TEST_F(CameraTest, TheFrameFitsEveryScreenAlsoAfterAResize) {
  Screen::Resize(1000, 1000);
  const CameraController& camera = SpawnCamera();
  EXPECT_EQ(camera.Size(), 5);
  // The visible width stays 10 units, so the size is 5 * height / width: 5 * 1920 / 1080 = 8.8889.
  // For 1000 x 400 that would give 2, but the size does not go below 2.5.
  for (const auto& [screen, size] :
       {std::pair{Vec2Int(1080, 1920), 8.8889f}, {{1920, 1080}, 2.8125f}, {{1000, 400}, 2.5f}}) {
    Screen::Resize(screen.x, screen.y);
    Play(0.5f);
    EXPECT_NEAR(camera.Size(), size, 1e-3);
    EXPECT_NEAR(camera.NormalOrthographicSize(), size, 1e-3);
  }
}

TEST_F(CameraTest, AnimationsEndWhereTheirCurveDoesAndTheNewestWins) {
  CameraController& camera = SpawnCamera();
  camera.SetSize(4);
  Step();
  // The curve ends at 0.5, so the size stops halfway from 4 to 8, at 6, and not at the given
  // target.
  camera.ChangeSizeTo(8, Curve{{0, 0}, {1, 0.5f}}, 0.4f);
  camera.ChangePosition(true, CurveTransition::EaseIn, 0.7f);
  Play(1);
  EXPECT_FLOAT_EQ(camera.Size(), 6);
  EXPECT_EQ(camera.GetTransform().Position(), Vec3(3, 0, -50));

  camera.ChangePosition(true, CurveTransition::EaseIn, 0.7f);
  Play(0.2f);
  // The first move is still under way after 0.2 of its 0.7 seconds. If it went on beside the new
  // one, x would not settle at 0.
  camera.ChangePosition(false, CurveTransition::EaseOut, 0.7f);
  Play(1);
  EXPECT_EQ(camera.GetTransform().Position().x, 0);
}

struct Tile : Tracked, ITrackableObject {
  Vec3 position{0};
  Vec3 Position() const override { return position; }
};

TEST_F(CameraTest, ATrackerFollowsHidesAndDiesWithItsTarget) {
  Screen::Resize(1000, 500);
  SpawnCamera();
  // Held as a Ref because the object is destroyed within the test, after which the Ref must read
  // as empty.
  const Ref<GameObject> object = &Spawn(R"({"position": [0, 0, 7],
      "TrackerGameObject": {"_type": "ScreenToWorld", "_offset": [0, 1, 0]}})");
  Tile tile;
  object->GetComponent<TrackerGameObject>()->SetTarget(&tile);

  // 1000 pixels span 10 units, so 700 lies 200 pixels right of the centre, which is x = 2. The
  // offset supplies y = 1, and the object's own z of 7 is kept.
  tile.position = {700, 250, 0};
  Step();
  EXPECT_LT(glm::distance(object->GetTransform().Position(), Vec3(2, 1, 7)), 1e-4);
  tile.ActiveStateChanged.Raise(tile, false);
  EXPECT_FALSE(object->ActiveSelf());
  tile.Destroyed.Raise(tile);
  EXPECT_FALSE(object);
}

}  // namespace
