/*
 * Checks the calculated path of a bullet against known geometry, then against a live bullet, and
 * then as the basis for placing targets. The fixture builds obstacles from box colliders, which
 * have to exist before a path is calculated, and turns the resulting points into short text that
 * can be compared whole.
 */
#include "bounce/generation/level_target_placement_generator.h"
#include "engine/game_time.h"
#include "support/bounce_test.h"

namespace Game::Bounce {
namespace {

using testing::IsEmpty;

class PathTest : public BounceTest {
 protected:
  void Add(Vec3 position, Vec3 size, int layer = 0) {
    GameObject& object = GameObject::Create("solid");
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.AddComponent<BoxCollider>().SetSize(size);
  }

  /// Walls whose inner faces are 2 from the origin.
  void AddRoom() {
    for (const float side : {-2.5f, 2.5f}) {
      Add({side, 0, 0}, {1, 1, 6});
      Add({0, 0, side}, {6, 1, 1});
    }
  }

  /// Each point's kind (Plain, Reflect or Through) and its x.
  static std::string Trace(float maxLength, int maxBounce) {
    std::string trace;
    for (const auto& point :
         BulletPathCalculator::CalculatePath({}, kRight, maxLength, maxBounce)) {
      // The variant's index picks the letter, so the order of its alternatives matters: 0 is P, 1
      // is R and 2 is T.
      trace += fmt::format("{}{:.1f} ", "PRT"[point.index()], PositionOf(point).x);
    }
    return trace;
  }
};

TEST_F(PathTest, LimitsCutThePath) {
  EXPECT_EQ(Trace(10, 2), "P0.0 P10.0 ");
  // In open space a negative length shows its fallback, 100.
  EXPECT_EQ(Trace(-1, -1), "P0.0 P100.0 ");
  AddRoom();
  Add({1, 0, 0}, Vec3(0.2f), kSceneObjectLayer);
  EXPECT_EQ(Trace(-1, 0), "P0.0 T0.9 P1.8 ");
  EXPECT_EQ(Trace(2, 5), "P0.0 T0.9 P2.0 ");
  // The length runs on through bounces: 2 to the right wall, 4 back to the left one, and the last
  // 1 ends at -1. The small box spans 0.9 to 1.1, so it is entered at 1.1 on the way back.
  EXPECT_EQ(Trace(7, 5), "P0.0 T0.9 R2.0 T1.1 R-2.0 P-1.0 ");
}

TEST_F(PathTest, OnlyTheNearestFiveHitsOfARayCount) {
  // Adding the farthest box first keeps creation order from passing for order by distance.
  for (int x = 7; x > 0; --x) Add({x, 0, 0}, Vec3(0.2f), kSceneObjectLayer);
  EXPECT_EQ(Trace(-1, 5), "P0.0 T0.9 T1.9 T2.9 T3.9 T4.9 ");
}

TEST_F(PathTest, ABulletStaysInsideAndFliesWhereItWasPredicted) {
  AddRoom();
  // Head on, into each corner exactly, and close beside one.
  for (const float angle : {0.f, 90.f, 45.f, 135.f, 225.f, 315.f, 44.f, 44.99f, 45.5f, 17.f}) {
    SCOPED_TRACE(angle);
    const Quat heading = AngleAxis(angle, kUp);
    const Ref<Bullet> bullet = &GameObject::Create("bullet").AddComponent<Bullet>();
    bullet->GetTransform().SetRotation(heading);
    bullet->SetVelocity(10);
    bullet->SetBouncesLeft(5);
    for (int step = 1; step < 200; ++step) {
      Step(1, Time::kFixedDelta);
      // The path grows by 0.2 a step, which is speed 10 over a fixed step of 0.02.
      const auto path = BulletPathCalculator::CalculatePath({}, heading * kForward, 0.2f * step, 5);
      if (!bullet) {
        // Seven points are the start, five bounces and the end.
        EXPECT_GE(path.size(), 7u) << "it died before its five bounces";
        break;
      }
      const Vec3 position = bullet->GetTransform().Position();
      ASSERT_LT(glm::distance(position, PositionOf(path.back())), 0.01f);
      ASSERT_LE(std::max(std::abs(position.x), std::abs(position.z)), 2);
    }
    EXPECT_FALSE(bullet);
  }
}

TEST(ClipPath, KeepsTheFirstStretchBeyondTheBorder) {
  const Points path{{-2, 0, 0}, {2, 0, 4}, {-2, 0, 8}, {2, 0, 12}};
  // The path crosses x = 0 at z = 2, 6 and 10. The stretch that begins at z = 10 is a second one
  // and is dropped.
  const Points expected{{0, 0, 2}, {2, 0, 4}, {0, 0, 6}};
  const Points clipped = ClipPathWithMinX(path, 0).points;
  ASSERT_EQ(clipped.size(), expected.size());
  for (size_t i = 0; i < clipped.size(); ++i)
    EXPECT_LT(glm::distance(clipped[i], expected[i]), 1e-5);
  EXPECT_THAT(ClipPathWithMinX(path, 3).points, IsEmpty());
}

TEST_F(PathTest, PlacementEndsWhereNoPathIsLongEnoughOrThereAtAll) {
  AddRoom();
  for (const float border : {1.99f, 5.f}) {
    EXPECT_THAT(LevelTargetPlacementGenerator({}, border).GenerateTargetPlacementsPaths(12),
                IsEmpty());
  }
  LevelTargetPlacementGenerator roomy({-1.5f, 0, 0}, -1);
  EXPECT_EQ(roomy.GenerateTargetPlacementsPaths(3).size(), 1u);
  // The same request has just succeeded, so the exception comes from using the generator twice.
  EXPECT_THROW(roomy.GenerateTargetPlacementsPaths(3), InvalidOperation);
}

}  // namespace
}  // namespace Game::Bounce
