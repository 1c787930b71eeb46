/*
 * Checks the arithmetic that links a normalised travel from 0 to 1 with the pose of an object, in
 * three forms: a single slide or turn, a path of weighted points, and a track onto which a free
 * point is carried. Parts are spawned from JSON, so the fields are read just as they would be from
 * a scene. The expected numbers follow from the positions and angles written in that JSON.
 */
#include "engine/assets/fields.h"
#include "engine/scene/component_registry.h"
#include "interaction/paths/simple_transform_path.h"
#include "interaction/paths/transform_delta.h"
#include "interaction/paths/way_path.h"
#include "support/engine_test.h"

namespace {

constexpr float kTolerance = 1e-3f;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < kTolerance; }

struct Part : Component {
  TransformDelta delta;
  WayPath way;

  void Describe(Fields& fields) override {
    fields.Add("delta", delta);
    fields.Add("way", way);
  }
  // The pose at this moment is the zero of the travel unless the delta takes its ends from points.
  void OnCreate() override { delta.SetTransform(&GetTransform()); }
};

class PathsTest : public EngineTest {
 protected:
  PathsTest() { RegisterComponent<Part>("Part"); }

  Part& SpawnPart(const std::string& json) { return *Spawn(json).GetComponent<Part>(); }
};

TEST_F(PathsTest, ASlideConvertsBetweenTravelPoseAndMoves) {
  Part& part = SpawnPart(R"({"position": [1, 0, 0], "Part": {"delta":
      {"_isPositionMainDriver": true, "_moveDirection": "Left", "_deltaPos": 2}}})");
  // Starting at x = 1 and sliding 2 to the left gives x = 1 - 2 * travel, with the travel held
  // between 0 and 1: -3 stays at 1, and 7 stops at -1.
  for (const auto& [travel, x] : {std::pair{1.f, -1.f}, {0.5f, 0}, {-3, 1}, {7, -1}}) {
    part.delta.SetNormalized(travel);
    EXPECT_THAT(part.GetTransform().LocalPosition(), IsNear(Vec3(x, 0, 0))) << travel;
    EXPECT_NEAR(part.delta.Normalized(), Clamp01(travel), kTolerance);
  }
  // The move has length 1 on a slide of 2, hence a share of 0.5. Its angle decides the sign alone:
  // at 89 degrees the full length still counts forwards, at 91 backwards.
  for (const auto& [degrees, share] : {std::pair{0.f, 0.5f}, {89, 0.5f}, {91, -0.5f}}) {
    const Vec3 move = AngleAxis(degrees, kForward) * -kRight;
    EXPECT_NEAR(part.delta.GetDeltaNormalizedOfDistance(move), share, kTolerance) << degrees;
  }
  // A zero move has no direction, and must give 0 rather than a value that is not a number.
  EXPECT_EQ(part.delta.GetDeltaNormalizedOfDistance(Vec3(0)), 0);
  EXPECT_EQ(part.delta.GetDeltaNormalizedOfAngle(10), 0) << "it does not turn";
}

TEST_F(PathsTest, ATurnStartsFromTheBoundPoseOrFromItsPoints) {
  // Both descriptions turn from 90 to 30 degrees, the first by its own pose less 60, the second by
  // its two points, so half the travel is 60 either way.
  for (const char* json : {
           R"({"rotation": [0, 0, 90], "Part": {"delta":
               {"_rotDirection": "Backward", "_deltaRot": 60}}})",
           R"({"Part": {"delta": {"_usePoints": true, "_minPoint": "min", "_maxPoint": "max"}},
               "children": {"min": {"rotation": [0, 0, 90]}, "max": {"rotation": [0, 0, 30]}}})"}) {
    Part& part = SpawnPart(json);
    part.delta.SetNormalized(0.5f);
    EXPECT_NEAR(part.GetTransform().LocalEulerAngles().z, 60, kTolerance);
    EXPECT_NEAR(part.delta.Normalized(), 0.5f, kTolerance);
    // The sign is counted along the travel and not about the z axis: -15 of 60 degrees is a
    // quarter backwards.
    EXPECT_NEAR(part.delta.GetDeltaNormalizedOfAngle(-15), -0.25f, kTolerance);
  }
}

TEST_F(PathsTest, AWayPathSharesItsTravelByFactor) {
  // The factors add up to 4, so a ends at 0.25, b at 0.5 and c at 1, while "jump" takes no share.
  // At exactly 0.5 the position is therefore already 10 and not 3, and 0.75 is halfway from 10 to
  // 20. A share below 0 stays at the start.
  const Part& part = SpawnPart(R"({"Part": {"way": {"startPoint": ".", "pathPoints": [
      {"point": "a", "speedFactor": 1}, {"point": "b", "speedFactor": 1},
      {"point": "jump", "speedFactor": 0}, {"point": "c", "speedFactor": 2}]}},
    "children": {"a": {"position": [2, 0, 0]}, "b": {"position": [3, 0, 0]},
      "jump": {"position": [10, 0, 0]}, "c": {"position": [20, 0, 0], "rotation": [0, 0, 40]}}})");
  for (const auto& [share, x] :
       {std::pair{-1.f, 0.f}, {0.125f, 1}, {0.375f, 2.5f}, {0.5f, 10}, {0.75f, 15}, {1, 20}}) {
    EXPECT_THAT(part.way.CalculateValues(share).position, IsNear(Vec3(x, 0, 0))) << share;
  }
  EXPECT_NEAR(ToEuler(part.way.CalculateValues(0.75f).rotation).z, 20, kTolerance);
}

TEST_F(PathsTest, APointIsCarriedOntoABentTrack) {
  SimpleTransformPath path;
  // A path without points has no answer to give, so it throws instead of returning a default
  // place.
  EXPECT_THROW(path.Calculate(Vec3(0)), InvalidOperation);
  const GameObject& points = Spawn(R"({"children": {"k": {}, "l": {"position": [1, 0, 0]},
      "m": {"position": [1, -3, 0], "rotation": [0, 0, 40]}}})");
  // The order in which the points are added is the order of the track, here k, l, m.
  for (Transform* point : points.GetTransform().Children()) path.AddTransform(point);

  // The legs measure 1 and 3, so normalised is the distance along the track divided by 4: (1 +
  // 1.5) / 4 = 0.625, with half of the 40 degree turn. The corner itself belongs to the second
  // leg. Just short of it the result is 0.75 and not 0.76, the point straight below.
  const struct {
    const char* where;
    Vec3 point, corrected, direction;
    float normalized, degrees;
  } cases[] = {
      {"before the start", {-2, 1, 0}, {0, 0, 0}, kRight, 0, 0},
      {"beside the first leg", {0.2f, 0.3f, 0}, {0.2f, 0, 0}, kRight, 0.05f, 0},
      {"short of the corner", {0.76f, 0.07f, 0}, {0.75f, 0, 0}, kRight, 0.1875f, 0},
      {"at the corner", {1, 0, 0}, {1, 0, 0}, -kUp, 0.25f, 0},
      {"beside the second leg", {2, -1.5f, 0}, {1, -1.5f, 0}, -kUp, 0.625f, 20},
      {"past the end", {2, -9, 0}, {1, -3, 0}, -kUp, 1, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const SimpleTransformPath::Place place = path.Calculate(c.point);
    EXPECT_THAT(place.correctedPosition, IsNear(c.corrected));
    EXPECT_THAT(place.direction, IsNear(c.direction));
    EXPECT_NEAR(place.normalized, c.normalized, kTolerance);
    EXPECT_NEAR(ToEuler(place.rotation).z, c.degrees, kTolerance);
  }
}

}  // namespace
