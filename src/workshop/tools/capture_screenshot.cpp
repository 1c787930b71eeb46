/*
 * Photographs what a camera sees and writes it out as a PNG. The two-picture way renders the view
 * on black and on white and works out colour and alpha pixel by pixel, so both pictures must show
 * the same scene.
 */
#include "workshop/tools/capture_screenshot.h"

#include <filesystem>

#include "engine/files.h"
#include "engine/render/rendering.h"

namespace {

Bitmap CaptureOn(Color background, Camera& camera, Vec2Int size) {
  const Color before = camera.ClearColor();
  camera.SetClearColor(background);
  Bitmap picture = Rendering::Capture(camera, size);
  // The camera is the caller's, so its own clear colour is put back.
  camera.SetClearColor(before);
  return picture;
}

Color WithoutBackground(Color onBlack, Color onWhite) {
  // Colour 1 at alpha 0.5 shows as 0.5 on black and 1 on white: 0.5 - 1 + 1 gives alpha 0.5, and
  // 0.5 / 0.5 restores 1.
  const float alpha = onBlack.r - onWhite.r + 1;
  // Bare background gives 0 - 1 + 1 = 0, which must not become a divisor.
  if (alpha <= 0) return {0, 0, 0, 0};
  return {onBlack.r / alpha, onBlack.g / alpha, onBlack.b / alpha, alpha};
}

}  // namespace

void CaptureScreenshot::CaptureTransparentScreenshot(Camera& camera, int width, int height,
                                                     const std::string& path) {
  const Bitmap onBlack = CaptureOn({0, 0, 0, 1}, camera, {width, height});
  const Bitmap onWhite = CaptureOn({1, 1, 1, 1}, camera, {width, height});
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      result.Set(x, y, WithoutBackground(onBlack.At(x, y), onWhite.At(x, y)));
    }
  }
  WriteFile(path, result.ToPng());
}

void CaptureScreenshot::SimpleCaptureTransparentScreenshot(Camera& camera, int width, int height,
                                                           const std::string& path) {
  WriteFile(path, CaptureOn({0, 0, 0, 0}, camera, {width, height}).ToPng());
}
