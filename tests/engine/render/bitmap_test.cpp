/*
 * Checks bitmap arithmetic on a few hand-set pixels, without an engine.
 */
#include "engine/render/device/bitmap.h"

#include <gmock/gmock.h>

namespace {

TEST(BitmapTest, ACaptureKeepsItsColoursAndGlowsThroughAPng) {
  Bitmap image(3, 1);
  // Dividing by alpha turns 50 into 50 * 255 / 100 = 127. The second pixel has colour but no
  // alpha, so its strongest channel, 51, becomes the alpha and its red 255.
  image.pixels = {100, 50, 0, 100, /* a glow over nothing */ 51, 0, 0, 0, 0, 0, 0, 0};
  image.Unpremultiply();
  EXPECT_THAT(Bitmap::FromPng(image.ToPng()).pixels,
              testing::ElementsAre(255, 127, 0, 100, 255, 0, 0, 51, 0, 0, 0, 0));
  EXPECT_THROW(Bitmap::FromPng("not a picture"), std::runtime_error);
}

TEST(BitmapTest, HalvingAveragesAndStopsAtOnePixel) {
  Bitmap image(5, 2);
  image.Set(0, 0, {1, 0, 0, 1});
  image.Set(3, 1, {0, 1, 0, 1});
  const Bitmap half = image.Halved();
  // One full pixel among four gives 255 / 4, rounded to 64. Halving again mixes both results, and
  // a single pixel then stays as it is.
  EXPECT_THAT(half.pixels, testing::ElementsAre(64, 0, 0, 64, 0, 64, 0, 64));
  EXPECT_THAT(half.Halved().Halved().pixels, testing::ElementsAre(32, 32, 0, 64));
}

}  // namespace
