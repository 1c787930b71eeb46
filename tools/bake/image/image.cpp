/*
 * Works on pictures pixel by pixel: measuring, cropping, extruding, pasting and spreading colour
 * into transparent parts. Rectangles are half-open, with `Right` and `Bottom` one past the last
 * pixel, and `Within` does the clipping that lets `Paste`, and through it `Cropped`, take areas
 * that reach outside. `BleedColour` works outwards from the visible pixels one ring at a time,
 * with a mask of the pixels whose colour can be used so far.
 */
#include "bake/image/image.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kBleedDistance = 8;

/// A mean of colours in which the faint ones, whose hue is mostly rounding error, count little.
class ColourMean {
 public:
  void Add(Pixel pixel) {
    // The added 1 lets pixels coloured by an earlier ring, whose alpha is 0, still count, so the
    // next ring can build on them. Red 200 at alpha 255 and red 20 at alpha 1 give (200 * 256 + 20
    // * 2) / 258 = 198.
    const int weight = pixel.a + 1;
    _r += pixel.r * weight;
    _g += pixel.g * weight;
    _b += pixel.b * weight;
    _weight += weight;
  }
  bool Empty() const { return _weight == 0; }
  Pixel Transparent() const { return {Share(_r), Share(_g), Share(_b), 0}; }

 private:
  // Divides by the weight, so callers must check `Empty` first.
  std::uint8_t Share(std::int64_t sum) const { return static_cast<std::uint8_t>(sum / _weight); }

  std::int64_t _r = 0, _g = 0, _b = 0, _weight = 0;
};

ColourMean MeanOf(const Image& image, const PixelRect& area, const std::vector<char>& coloured) {
  ColourMean mean;
  for (int y = area.y; y < area.Bottom(); ++y) {
    for (int x = area.x; x < area.Right(); ++x) {
      if (coloured[y * image.Width() + x]) mean.Add(image.At(x, y));
    }
  }
  return mean;
}

void BleedOnePixel(Image& image, std::vector<char>& coloured) {
  // Reading from a copy of the mask keeps the growth to one pixel a call. With the live mask,
  // colour would run along the scan to the right and down.
  const std::vector<char> before = coloured;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (before[y * image.Width() + x]) continue;
      const PixelRect around = PixelRect{x, y, 1, 1}.Grown(1).Within(image.Bounds());
      const ColourMean mean = MeanOf(image, around, before);
      if (mean.Empty()) continue;
      image.At(x, y) = mean.Transparent();
      coloured[y * image.Width() + x] = true;
    }
  }
}

}  // namespace

PixelRect PixelRect::Within(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  // Rectangles that do not meet give a width or height of 0, never a negative one.
  return {left, top, std::max(0, std::min(Right(), other.Right()) - left),
          std::max(0, std::min(Bottom(), other.Bottom()) - top)};
}

PixelRect Image::VisibleBounds() const {
  // These start inside out, so the first visible pixel sets all four. `right` is still 0 at the
  // end only if there was none.
  int left = _width, top = _height, right = 0, bottom = 0;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

double Image::Brightness() const {
  constexpr double kOpaqueShare = 0.9;
  std::uint8_t mostOpaque = 0;
  for (const Pixel& pixel : _pixels) mostOpaque = std::max(mostOpaque, pixel.a);
  if (mostOpaque == 0) return 0;
  std::vector<double> luminances;
  for (const Pixel& pixel : _pixels) {
    // The limit is relative to the most opaque pixel, so a faint picture is measured too: with a
    // highest alpha of 100, pixels from 90 up count. At least one pixel passes, so the median
    // exists.
    if (pixel.a < mostOpaque * kOpaqueShare) continue;
    luminances.push_back((0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b) / 255);
  }
  const auto median = luminances.begin() + luminances.size() / 2;
  std::nth_element(luminances.begin(), median, luminances.end());
  return *median;
}

Image Image::Cropped(const PixelRect& area) const {
  Image cropped(area.width, area.height);
  // Shifting by the negated corner brings `area` to the origin: an area starting at -1 leaves one
  // transparent column on the left.
  cropped.Paste(*this, -area.x, -area.y);
  return cropped;
}

Image Image::Extruded(int by) const {
  Image extruded(_width + 2 * by, _height + 2 * by);
  for (int y = 0; y < extruded._height; ++y) {
    for (int x = 0; x < extruded._width; ++x) {
      // Clamping maps each outer pixel to the nearest edge pixel, so the picture must not be
      // empty.
      extruded.At(x, y) = At(std::clamp(x - by, 0, _width - 1), std::clamp(y - by, 0, _height - 1));
    }
  }
  return extruded;
}

// Overwrites the pixels, alpha included, without blending. What falls outside this picture is cut
// off.
void Image::Paste(const Image& other, int left, int top) {
  const PixelRect area = other.Bounds().Moved(left, top).Within(Bounds());
  if (area.Empty()) return;
  for (int y = area.y; y < area.Bottom(); ++y) {
    std::copy_n(&other.At(area.x - left, y - top), area.width, &At(area.x, y));
  }
}

void Image::BleedColour() {
  std::vector<char> coloured;
  for (const Pixel& pixel : _pixels) coloured.push_back(pixel.a > 0);
  // Taken before the bleeding, so that only visible pixels count. A picture with none is left as
  // it is.
  const ColourMean overall = MeanOf(*this, Bounds(), coloured);
  if (overall.Empty()) return;
  for (int step = 0; step < kBleedDistance; ++step) BleedOnePixel(*this, coloured);
  // One flat colour serves the smallest mipmaps and costs nothing once compressed.
  for (std::size_t i = 0; i < _pixels.size(); ++i) {
    if (!coloured[i]) _pixels[i] = overall.Transparent();
  }
}

}  // namespace bake
