/*
 * Encodes a picture as a PNG in memory and wraps it as an output with its size and whether it
 * repeats.
 */
#include "bake/image/texture.h"

#include <stdexcept>

#include <png.h>

namespace bake {
namespace {

std::string EncodePng(const Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = image.Width();
  png.height = image.Height();
  png.format = PNG_FORMAT_RGBA;
  // An upper bound, so one write is enough; the call then sets `size` to the bytes used.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  // A row stride of 0 means rows without gaps, which is how `Image` stores them.
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Pixels().data(), 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

Output TextureOutput(const std::string& name, const Image& image, bool repeat) {
  const Json details = {{"width", image.Width()}, {"height", image.Height()}, {"repeat", repeat}};
  return {"texture", name, ".png", EncodePng(image), details};
}

}  // namespace bake
