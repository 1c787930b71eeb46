/*
 * Checks the sliding item window, the sequence helpers, and angle and line arithmetic. The window
 * test logs a plus for each item made and a minus for each released, so the order of the two can
 * be compared as text.
 */
#include "foundation/utilities/array_buffer.h"
#include "foundation/utilities/geometry.h"
#include "foundation/utilities/sequences.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, TheWindowMakesEnteringItemsBeforeItReleasesLeavingOnes) {
  std::string log;
  const auto buffer = [&log](int size) {
    return ArrayBuffer<std::shared_ptr<int>>(
        size, 3,
        [&log](int index) {
          log += "+" + std::to_string(index);
          return std::make_shared<int>(index);
        },
        [&log](auto item) { log += "-" + std::to_string(*item); });
  };
  auto ten = buffer(10);
  EXPECT_EQ(log, "+0+1+2");
  // The window holds the index and its neighbours. Moving from 5 to 6 turns 4..6 into 5..7; at 9
  // it is pushed back to 7..9 to stay within ten items, so going to 8 changes nothing.
  const std::pair<int, const char*> moves[] = {
      {5, "+4+5+6-0-1-2"}, {6, "+7-4"}, {9, "+8+9-5-6"}, {8, ""}};
  for (const auto& [index, expected] : moves) {
    log.clear();
    EXPECT_EQ(*ten.Get(index), index);
    EXPECT_EQ(log, expected);
  }
  // An index past the end gives null and leaves the window alone, as the release of 7, 8 and 9
  // below confirms.
  EXPECT_FALSE(ten.Get(10));
  ten.Clear();
  EXPECT_FALSE(ten.Get(8));
  EXPECT_EQ(log, "-7-8-9");

  log.clear();
  EXPECT_EQ(*buffer(2).Get(1), 1);
  EXPECT_FALSE(buffer(0).Get(0));
  // With fewer items than the window is wide, just those are made. The temporary buffer is gone by
  // now, and no release was logged: destruction alone doesn't call the release function.
  EXPECT_EQ(log, "+0+1");
}

TEST_F(UtilitiesTest, SequencesSplitPickAndSearch) {
  using namespace LinqExtensions;
  const std::vector<int> seven{1, 2, 3, 4, 5, 6, 7};
  const auto itself = [](int value) { return static_cast<float>(value); };
  EXPECT_THAT(SplitByCount(seven, 2, 3),
              ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6), ElementsAre(7)));
  // The matching item is included, and the search ends at its first occurrence.
  EXPECT_THAT(LinqExtensions::Until(std::vector{1, 2, 3, 2}, 2), ElementsAre(1, 2));
  EXPECT_THAT(LinqExtensions::Until(seven, [](int value) { return value > 2; }),
              ElementsAre(1, 2, 3));
  EXPECT_THROW(LinqExtensions::Until(seven, std::function<bool(int)>()), std::invalid_argument);
  EXPECT_NO_THROW(ForEach(seven, std::function<void(int)>()));
  // The running sums are 1 and 3, so 2 is the item that carries the sum past 2.5. All seven add up
  // to 28, so 29 is out of reach and gives 0.
  EXPECT_EQ(FirstSumMin(seven, itself, 2.5f), 2);
  EXPECT_EQ(FirstSumMin(seven, itself, 29), 0);
  // Of two equal minima the first index wins.
  EXPECT_EQ(ExtensionsUtils::FindMinIndex(std::vector{4, 1, 1}, itself), 1);
  EXPECT_THAT(GetRandom(seven, 7), testing::UnorderedElementsAreArray(seven));
  // Items are picked without repetition, so eight can't be had from seven.
  EXPECT_THROW(GetRandom(seven, 8), InvalidOperation);
  EXPECT_THROW(GetRandom(std::vector<int>{}), std::out_of_range);
}

TEST_F(UtilitiesTest, AnglesWrapAndLinesCross) {
  // The signed range includes 180 but not -180. Adding 360 to -1e-6 rounds to 360 in a float,
  // which still has to come out as 0.
  const float angles[][3] = {{-30, 330, -30},  {720, 0, 0},      {-720, 0, 0},
                             {190, 190, -170}, {-180, 180, 180}, {-1e-6f, 0, 0}};
  for (const auto& [angle, positive, signedAngle] : angles) {
    EXPECT_EQ(Angle::ToZeroToThreeSixty(angle), positive);
    EXPECT_EQ(Angle::ToMinusOneEightyToOneEighty(angle), signedAngle);
  }
  // Reaching x = 3 from 1 takes the direction (2, 4, 0) once, which gives (3, 6, 3).
  EXPECT_EQ(Game::Line3D({1, 2, 3}, {2, 4, 0}).GetPointForX(3), Vec3(3, 6, 3));
  // A line that doesn't move along x has no single point for a given x, even for the x it lies on.
  EXPECT_FALSE(Game::Line3D({1, 2, 3}, {0, 1, 0}).GetPointForX(1));
}

}  // namespace
