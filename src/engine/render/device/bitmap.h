#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

/// Pixels in memory: 8-bit RGBA, rows from the top.
struct Bitmap {
  static constexpr int kChannels = 4;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Bitmap() = default;
  /// A transparent image.
  Bitmap(int width, int height);

  /// Throws if the bytes are not a PNG file.
  static Bitmap FromPng(std::string_view bytes);
  std::string ToPng() const;

  Color At(int x, int y) const;
  void Set(int x, int y, Color color);

  /// Each pixel is the mean of four, which is right for premultiplied ones.
  Bitmap Halved() const;

  void FlipRows();
  void Premultiply();
  /// Light that was added over nothing, such as a glow, becomes as opaque as it is bright.
  void Unpremultiply();
};
