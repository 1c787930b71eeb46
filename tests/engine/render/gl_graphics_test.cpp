/*
 * Renders scenes with the real OpenGL device off screen and checks single pixels or whole
 * pictures. The tests name world points, and PixelAt finds their pixels through the main camera.
 * That holds as long as the picture has the size of the screen, which the fixture sets to 320 by
 * 180.
 */
#include "engine/render/gl/gl_graphics.h"

#include "engine/render/camera.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "support/engine_test.h"

namespace {

class GlGraphicsTest : public EngineTest {
 protected:
  GlGraphicsTest() {
    Screen::Resize(320, 180);
    Rendering::UseDevice(host.OffScreenGraphics(), Rendering::When::OnRequest);
  }

  static Vec4 PixelAt(const Bitmap& picture, Vec3 world) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
    // Screen points count from the bottom and bitmap rows from the top, so y 0 is row 179 of 180.
    return ToVector(picture.At(int(point.x), picture.height - 1 - int(point.y)));
  }
};

TEST_F(GlGraphicsTest, ACaptureOverNothingHasStraightAlpha) {
  Spawn(R"({"position": [0, 0, -10], "Camera": {"clearColor": "#00000000"}})");
  Spawn(R"({"position": [2, 3, 0], "scale": 8,
            "SpriteRenderer": {"sprite": "Ui/white", "color": "#ff800080"}})");
  const Bitmap picture = Rendering::Capture(*Camera::Main(), {320, 180});
  // Half-transparent orange over a transparent clear colour must keep its full red of 1. With
  // premultiplied alpha it would read 0.5.
  EXPECT_LT(glm::distance(PixelAt(picture, {2, 3, 0}), Vec4(1, 0.5f, 0, 0.5f)), 0.02);
  EXPECT_EQ(PixelAt(picture, {2, -3, 0}), Vec4(0));
}

TEST_F(GlGraphicsTest, MeshesHideAndShadeTheFloor) {
  Scenes::Load("MeshGallery");
  const Bitmap picture = Rendering::Screenshot();
  const Vec4 ball = PixelAt(picture, {3, 0.35f, -1.2f});
  // A clearly red pixel shows that the ball is drawn over the floor behind it.
  EXPECT_GT(ball.r, 2 * ball.g);
  const Vec4 floorInShadow = PixelAt(picture, {0.7f, 0, -1.5f});
  // Both floor points have the same height and z, so the comparison needs no fixed brightness.
  EXPECT_LT(floorInShadow.g, 0.85f * PixelAt(picture, {-0.55f, 0, -1.5f}).g);
}

TEST_F(GlGraphicsTest, ThePictureIsTheSameAfterALostContext) {
  Scenes::Load("FlatGallery");
  // Turns the post effect on, so that whatever it needs on the device must also survive the loss.
  Scenes::FindAll<PostProcessVolume>().at(0)->SetChromaticAberration(1);
  Play(0.5f);
  const Bitmap before = Rendering::Screenshot();
  // Guards the comparison below, which two blank pictures would pass as well.
  EXPECT_NE(before.At(160, 90), before.At(5, 5));
  // No step runs between the two screenshots, so a difference can come only from what was rebuilt
  // after the loss.
  dynamic_cast<GlGraphics&>(host.OffScreenGraphics()).OnContextLost();
  EXPECT_TRUE(Rendering::Screenshot().pixels == before.pixels);
}

}  // namespace
