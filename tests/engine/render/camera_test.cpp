/*
 * Checks the conversions between world, screen and ray for a flat and a perspective camera, and
 * how the main camera is chosen. The screen is fixed at 200 by 100, so the expected pixels can be
 * worked out by hand.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/screen.h"
#include "support/engine_test.h"

namespace {

constexpr const char* kFlat = R"({"position": [1, 2, -10], "Camera": {"size": 5}})";
constexpr const char* kOverhead = R"({"position": [0, 10, 0], "rotation": [90, 0, 0],
                                      "Camera": {"orthographic": false, "fieldOfView": 90}})";

class CameraTest : public EngineTest {
 protected:
  CameraTest() { Screen::Resize(200, 100); }
  Camera& SpawnCamera(const char* json) { return *Spawn(json).GetComponent<Camera>(); }
};

// The flat camera shows 10 units over 100 pixels, so 10 units to the right of its centre is 100 +
// 100 = 200. The overhead one sees 20 units at depth 10, or 5 pixels per unit: x 10 gives 150 and
// z 5 gives 75. At depth 5 the scale doubles. The third screen value is the depth.
TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
  const struct {
    const char* camera;
    bool mirrored;
    Vec3 world, screen;
  } cases[] = {
      {kFlat, false, {1, 2, 0}, {100, 50, 10}},      {kFlat, false, {11, -3, 5}, {200, 0, 15}},
      {kFlat, true, {11, -3, 5}, {0, 0, 15}},        {kOverhead, false, {10, 0, 5}, {150, 75, 10}},
      {kOverhead, false, {10, 5, 5}, {200, 100, 5}}, {kOverhead, true, {10, 0, 5}, {50, 75, 10}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    Camera& camera = SpawnCamera(test.camera);
    // Flips x in the projection alone. The way back from the screen must follow a replaced
    // projection too, not just the camera's own settings.
    if (test.mirrored) camera.SetProjection(glm::scale(camera.Projection(), {-1, 1, 1}));
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(test.world), test.screen), 1e-3);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(test.screen), test.world), 1e-3);
    const Camera::Ray ray = camera.ScreenPointToRay(test.screen);
    // The ray may start anywhere on the line through the point, so the direction is compared from
    // its own origin.
    EXPECT_LT(glm::distance(Unit(test.world - ray.origin), ray.direction), 1e-3);
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledThatMayBe) {
  SpawnCamera(R"({"Camera": {"main": false}})");
  // A camera that opts out is not used even when there is no other.
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& first = SpawnCamera(kFlat);
  Camera& second = SpawnCamera(kFlat);
  EXPECT_EQ(Camera::Main(), &first);
  Destroy(&first.GetGameObject());
  EXPECT_EQ(Camera::Main(), &second);
}

}  // namespace
