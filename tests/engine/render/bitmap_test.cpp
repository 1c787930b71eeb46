#include "engine/render/device/bitmap.h"

#include <gmock/gmock.h>

namespace {

TEST(BitmapTest, ACaptureKeepsItsColoursAndGlowsThroughAPng) {
  Bitmap image(3, 1);
  image.pixels = {100, 50, 0, 100, /* a glow over nothing */ 51, 0, 0, 0, 0, 0, 0, 0};
  image.Unpremultiply();
  EXPECT_THAT(Bitmap::FromPng(image.ToPng()).pixels,
              testing::ElementsAre(255, 127, 0, 100, 255, 0, 0, 51, 0, 0, 0, 0));
  EXPECT_THROW(Bitmap::FromPng("not a picture"), std::runtime_error);
}

}  // namespace
