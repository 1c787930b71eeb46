/*
 * Converts between PNG bytes and a tightly packed RGBA buffer, and edits that buffer in place or
 * into a smaller copy. The pixel at x, y starts at byte (y * width + x) * kChannels, and all the
 * methods rely on the buffer having exactly that layout. Halving averages colours as they are, so
 * straight alpha has to be premultiplied first.
 */
#include "engine/render/device/bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/device/frame.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height * kChannels) {}

Bitmap Bitmap::FromPng(std::string_view bytes) {
  int width = 0;
  int height = 0;
  // Asking for kChannels makes the decoder expand grey, palette and RGB files to four bytes a
  // pixel, which the copy below counts on.
  stbi_uc* decoded =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels);
  if (!decoded) throw std::runtime_error(std::string("bad PNG: ") + stbi_failure_reason());
  Bitmap image(width, height);
  std::memcpy(image.pixels.data(), decoded, image.pixels.size());
  stbi_image_free(decoded);
  return image;
}

std::string Bitmap::ToPng() const {
  std::string bytes;
  // The encoder hands its output to this callback, which appends so that it may come in pieces.
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  if (pixels.empty() ||
      !stbi_write_png_to_func(append, &bytes, width, height, kChannels, pixels.data(), 0)) {
    throw std::runtime_error("the image cannot be encoded");
  }
  return bytes;
}

Color Bitmap::At(int x, int y) const {
  // The bounds check covers the buffer as a whole, so x must itself stay below the width: in an
  // image 4 wide, x 5 of row 0 is x 1 of row 1.
  const uint8_t* pixel = &pixels.at((y * width + x) * kChannels);
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::Set(int x, int y, Color color) {
  const PackedColor packed = Pack(color);
  std::copy(packed.begin(), packed.end(), &pixels.at((y * width + x) * kChannels));
}

Bitmap Bitmap::Halved() const {
  Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
  // A side of length 1 has no neighbour, so its step is 0 and the same pixel counts twice. On an
  // odd side the last row or column is left out: 5 becomes 2.
  const int right = width > 1 ? kChannels : 0;
  const int below = height > 1 ? width * kChannels : 0;
  uint8_t* to = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* from = pixels.data() + 2 * y * below;
    for (int x = 0; x < half.width; ++x, from += right) {
      for (int i = 0; i < kChannels; ++i, ++from) {
        *to++ =
            static_cast<uint8_t>((*from + from[right] + from[below] + from[below + right] + 2) / 4);
      }
    }
  }
  return half;
}

void Bitmap::FlipRows() {
  const auto row = [this](int y) { return pixels.begin() + y * width * kChannels; };
  // The middle row of an odd height stays where it is.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

void Bitmap::Premultiply() {
  for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel < end;
       pixel += kChannels) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255, which is 100.
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

void Bitmap::Unpremultiply() {
  for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel < end;
       pixel += kChannels) {
    // Alpha rises to the brightest channel, so no quotient below exceeds 255. A glow of 60, 30, 0
    // with alpha 0 becomes 255, 127, 0 with alpha 60.
    const int alpha = pixel[3] = *std::max_element(pixel, pixel + kChannels);
    if (alpha == 0 || alpha == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(pixel[i] * 255 / alpha);
  }
}
