/*
 * Reads curves from JSON and checks their values between, at and beyond the keys, and that
 * malformed lists are refused.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"

namespace {

Curve Parse(const char* text) { return FieldReader(Json::parse(text), "curve:").As<Curve>(); }

TEST(Curve, EasesTowardsEachKeyAndHoldsItsEnds) {
  // An easing shapes the stretch that leads to its own key: "in" from 4 to 0 gives 4 - 4 * 0.25 =
  // 3 halfway. Of two keys at time 6 the later one wins.
  const Curve curve = Parse(R"([[1, 2], [2, 4], [3, 0, "in"], [4, 4, "out"], [5, 0, "inOut"],
                               [6, 9, "step"], [6, 0], [7, 1, "back"]])");
  const struct {
    float time, value;
  } cases[] = {{0, 2},          {1.5f, 3},  {2.5f, 3}, {3.5f, 3},
               {4.25f, 3.375f}, {5.99f, 0}, {6, 0},    {6.58f, 1.1f}};
  for (const auto& [time, value] : cases) EXPECT_NEAR(curve.Evaluate(time), value, 1e-3) << time;
  EXPECT_EQ(curve.Evaluate(curve.EndTime()), 1);
  EXPECT_EQ(curve.Evaluate(100), 1);
}

TEST(Curve, RefusesMalformedKeys) {
  for (const char* text : {"[]", "[[0]]", "[[1, 0], [0, 1]]", R"([[0, 0, "wobbly"]])"}) {
    EXPECT_THROW(Parse(text), ContentError) << text;
  }
}

}  // namespace
