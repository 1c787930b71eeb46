#include "workshop/tools/capture_screenshot.h"

#include <filesystem>
#include <fstream>

#include "engine/render/rendering.h"

namespace {

Bitmap CaptureOn(Color background, Camera& camera, Vec2Int size) {
  const Color before = camera.ClearColor();
  camera.SetClearColor(background);
  Bitmap picture = Rendering::Capture(camera, size);
  camera.SetClearColor(before);
  return picture;
}

Color WithoutBackground(Color onBlack, Color onWhite) {
  const float alpha = onBlack.r - onWhite.r + 1;
  if (alpha <= 0) return {0, 0, 0, 0};
  return {onBlack.r / alpha, onBlack.g / alpha, onBlack.b / alpha, alpha};
}

void WritePng(const Bitmap& picture, const std::filesystem::path& path) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file;
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(path, std::ios::binary);
  file << picture.ToPng();
  file.close();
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
  WritePng(result, path);
}

void CaptureScreenshot::SimpleCaptureTransparentScreenshot(Camera& camera, int width, int height,
                                                           const std::string& path) {
  WritePng(CaptureOn({0, 0, 0, 0}, camera, {width, height}), path);
}
