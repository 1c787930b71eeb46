/*
 * Checks point, ray and sphere queries against colliders placed by JSON, then the flight of a 2D
 * body. Expected values are worked out by hand from each collider's size, offset, scale and
 * rotation. Objects stay in the world until destroyed, so a test that spawns in a loop must remove
 * what could disturb its next round.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace {

class PhysicsTest : public EngineTest {};

// The tolerance of 0.002 absorbs float rounding in rotated shapes and in a flight summed over many
// steps.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 2e-3f; }

// A lower z is nearer. Body and button share z 0, so at (2, -0.9) the smaller button wins. The
// lever's offset of 1 is doubled by its scale and turned upwards, so it covers x 1.5 to 2.5 and y
// 0.5 to 3.5 in front of both. The disabled box and the one scaled to zero are nearest of all at
// the origin and must not be found.
TEST_F(PhysicsTest, APointFindsTheNearestColliderAndThenTheSmallest) {
  GameObject& root = Spawn(R"({"children": {
    "body": {"BoxCollider2D": {"size": [10, 10]}},
    "button": {"position": [2, 0, 0], "BoxCollider2D": {"size": [1.6, 2]}},
    "hidden": {"position": [0, 0, 1], "BoxCollider2D": {}},
    "lever": {"position": [2, 0, -1], "rotation": [0, 0, 90], "scale": [2, 1, 1],
              "BoxCollider2D": {"offset": [1, 0], "size": [1.5, 1]}},
    "off": {"position": [0, 0, -5], "BoxCollider2D": {"enabled": false, "size": [99, 99]}},
    "shrunk": {"position": [0, 0, -5], "scale": 0, "BoxCollider2D": {}}}})");
  const struct {
    Vec2 point;
    std::string name;
  } cases[] = {{{0, 0}, "body"},     {{2, -0.9f}, "button"}, {{2.9f, -0.9f}, "body"},
               {{2, 0.6f}, "lever"}, {{2, 3.4f}, "lever"},   {{2.6f, 3}, "body"},
               {{6, 0}, "nothing"}};
  for (const auto& [point, name] : cases) {
    const BoxCollider2D* found = Physics::OverlapPoint(point);
    EXPECT_EQ(found ? found->GetGameObject().Name() : "nothing", name) << point.x << " " << point.y;
  }
  Destroy(root.Find("body"));
  EXPECT_EQ(Physics::OverlapPoint({0, 0})->GetGameObject().Name(), "hidden");
}

// In the first case the offset doubles to 2 and the half width to 1, so the near face is at x 1;
// the direction has length 3 to show that it need not be a unit vector. In the third the default
// radius becomes 5, and at z 3 the ray meets the side at x -4, because 3, 4 and 5 form a right
// triangle.
TEST_F(PhysicsTest, RaysMeetEachShapeFromOutsideOnly) {
  const float diagonal = std::sqrt(0.5f);
  const struct {
    std::string collider;
    Vec3 origin, direction, point, normal;
  } cases[] = {
      {R"("scale": [2, 1, 1], "BoxCollider": {"offset": [1, 0, 0]})",
       {-5, 0, 0},
       {3, 0, 0},
       {1, 0, 0},
       {-1, 0, 0}},
      {R"("rotation": [0, 45, 0], "BoxCollider": {"size": [2, 2, 2]})",
       {-5, 0, diagonal},
       {1, 0, 0},
       {-diagonal, 0, diagonal},
       {-diagonal, 0, diagonal}},
      {R"("scale": 10, "CylinderCollider": {})",
       {-9, 4, 3},
       {1, 0, 0},
       {-4, 4, 3},
       {-0.8f, 0, 0.6f}},
      {R"("CylinderCollider": {"radius": 5})",
       {-9, 0.4f, 3},
       {1, 0, 0},
       {-4, 0.4f, 3},
       {-0.8f, 0, 0.6f}},
      {R"("CylinderCollider": {"height": 4})", {0.3f, 9, 0}, {0, -1, 0}, {0.3f, 2, 0}, {0, 1, 0}},
  };
  for (const auto& [collider, origin, direction, point, normal] : cases) {
    SCOPED_TRACE(collider);
    GameObject& object = Spawn("{" + collider + "}");
    const std::optional<RaycastHit> hit = Physics::Raycast(origin, direction);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(point));
    EXPECT_THAT(hit->normal, IsNear(normal));

    // Starts on the surface and heads away from it, as a bouncing ball would, and must not hit the
    // same shape again.
    EXPECT_FALSE(Physics::Raycast(hit->point, glm::reflect(direction, hit->normal))) << "leaving";
    EXPECT_FALSE(Physics::Raycast(point - normal * 0.01f, direction)) << "inside";
    EXPECT_FALSE(Physics::Raycast(origin, direction, hit->distance - 0.01f)) << "too short";
    EXPECT_FALSE(Physics::Raycast(origin + Vec3(0, 6, 6), direction)) << "beside";
    EXPECT_FALSE(Physics::Raycast(origin, Vec3(0))) << "no direction";

    // A sphere of radius 0.2 touches the surface from 0.19 away and misses it from 0.21.
    EXPECT_TRUE(Physics::OverlapsSphere(point + normal * 0.19f, 0.2f));
    EXPECT_FALSE(Physics::OverlapsSphere(point + normal * 0.21f, 0.2f));
    // Left in place, this shape could be hit by the rays of the next case.
    Destroy(&object);
  }
}

TEST_F(PhysicsTest, AFullBufferKeepsTheNearestHitsOfTheAskedLayers) {
  // Spawned out of order, so the result cannot be sorted by luck. Each box also uses its x as its
  // layer number.
  for (const int x : {8, 4, 10, 2, 6}) {
    GameObject& object = Spawn(R"({"BoxCollider": {}})");
    object.GetTransform().SetPosition({x, 0, 0});
    object.SetLayer(x);
  }
  RaycastHit buffer[3];
  std::vector<float> distances;
  // The mask leaves out layer 4. Of the four boxes left, those at 2, 6 and 8 fit the buffer, and
  // their near faces lie half a unit closer; the one at 10 is dropped.
  for (const RaycastHit& hit : Physics::RaycastAll(Vec3(0), kRight, buffer, 99, ~(1u << 4))) {
    distances.push_back(hit.distance);
  }
  EXPECT_THAT(distances, testing::ElementsAre(1.5f, 5.5f, 7.5f));
}

// After one second the body should be at x 2 and y 5 - 9.81 / 2 = 0.095, at 30 and at 120 frames
// alike. Adding gravity to the speed before each move would end about 0.16 too low at 30 frames,
// far outside the tolerance.
TEST_F(PhysicsTest, AThrownBodyFliesOneArcAtAnyRateWhateverItsParentDoes) {
  for (const int rate : {30, 120}) {
    GameObject& gun = Spawn(R"({"children": {"case": {"Rigidbody2D": {"isKinematic": true}}}})");
    Rigidbody2D& body = *gun.GetComponentInChildren<Rigidbody2D>();
    Transform& transform = body.GetTransform();
    body.SetVelocity({2, 5});
    body.SetAngularVelocity(90);
    // While kinematic the body stays put but keeps the velocities it was given, which take effect
    // once it is released.
    Step(3);
    EXPECT_EQ(transform.Position(), Vec3(0));

    body.SetKinematic(false);
    for (int frame = 0; frame < rate; ++frame) {
      Step(1, 1.f / rate);
      gun.GetTransform().Rotate(1, kForward);
      // A move made by hand in mid-flight must be kept, hence the expected z of -1.
      if (frame == 5) transform.SetPosition(transform.Position() - kForward);
    }
    // The last turn of the parent has no step after it in which the body could make up for it, so
    // it is undone before measuring.
    gun.GetTransform().Rotate(-1, kForward);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(2, 5 - 9.81f / 2, -1)));
    EXPECT_THAT(transform.Right(), IsNear(kUp));
  }
}

}  // namespace
