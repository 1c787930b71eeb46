#pragma once

#include <cstdint>
#include <vector>

namespace bake {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Whole pixels, counted from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  int PixelCount() const { return width * height; }
  PixelRect Scaled(int by) const { return {x * by, y * by, width * by, height * by}; }
  PixelRect Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  PixelRect Moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
  PixelRect Within(const PixelRect& other) const;
  bool Holds(const PixelRect& inner) const { return inner.Within(*this) == inner; }
  bool operator==(const PixelRect&) const = default;
};

/// An sRGB picture with straight alpha.
class Image {
 public:
  Image() = default;
  Image(int width, int height) : _width(width), _height(height), _pixels(width * height) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  PixelRect Bounds() const { return {0, 0, _width, _height}; }
  const std::vector<Pixel>& Pixels() const { return _pixels; }
  Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
  const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }

  /// The smallest rectangle around all that is not fully transparent.
  PixelRect VisibleBounds() const;
  /// The median luminance of the most opaque pixels, from 0 to 1.
  double Brightness() const;

  /// A copy of `area`, transparent where that lies outside the picture.
  Image Cropped(const PixelRect& area) const;
  /// A copy with its edge pixels repeated outwards.
  Image Extruded(int by) const;
  void Paste(const Image& other, int left, int top);
  /// Gives transparent pixels the colour of what is near, so that filtering shows no dark fringe.
  void BleedColour();

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace bake
