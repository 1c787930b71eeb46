/*
 * Draws a drawing, or one layer of it, with librsvg and cairo, and returns pixels whose colours
 * are not multiplied by alpha. CutOut finds a layer in a small sketch of the whole canvas, renders
 * only the region around it at full size and trims that to what is visible; a layer with a frame
 * marker skips the sketch. Each render goes through Rasterise, which first waits for a RenderTurn.
 */
#include "bake/drawing/rasteriser.h"

#include <cmath>
#include <memory>
#include <semaphore>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "bake/parallel.h"

namespace bake {
namespace {

/// How many times smaller the sketch is that finds out where a layer lies.
constexpr int kSketchReduction = 4;
/// Drawing pixels rendered around a layer, for blurs and offsets to draw upon.
constexpr double kSurroundings = 64;

/// Keeps the renders under way to one a core: each takes much memory.
class RenderTurn {
 public:
  // Blocks until a turn is free. Code that holds one must not call Rasterise: with a single turn
  // it would wait for itself.
  RenderTurn() { Turns().acquire(); }
  RenderTurn(const RenderTurn&) = delete;
  ~RenderTurn() { Turns().release(); }

 private:
  static std::counting_semaphore<>& Turns() {
    static std::counting_semaphore<> turns(CoreCount());
    return turns;
  }
};

void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

/// Every filter step costs as much as the whole viewport, so the drawing is nested in a small one.
/// Nesting, unlike a new viewBox, leaves its percentages as they were.
std::string SeenThrough(const Drawing& drawing, const PixelRect& region, double scale) {
  // The transform scales first and then shifts: at a scale of 2 with region.x at 100, a point at x
  // 60 lands on 120 - 100 = 20.
  return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)svg"
                     R"svg(<g transform="translate({} {}) scale({})">{}</g></svg>)svg",
                     region.width, region.height, -region.x, -region.y, scale, drawing.svg);
}

// Cairo stores colours multiplied by alpha. A channel of 64 at alpha 128 becomes (64 * 255 + 64) /
// 128 = 128, where the added half of alpha rounds to the nearest value. Alpha 0 has to leave
// early, as it would divide by zero.
Pixel Unpremultiply(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    const std::uint32_t straight = ((argb >> shift & 255) * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(std::min(255u, straight));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

std::vector<std::uint32_t> Render(const std::string& svg, const std::string& layer, int width,
                                  int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  ThrowIfSet(error);

  // Cairo draws straight into this buffer, which starts out transparent and must outlive the
  // surface.
  std::vector<std::uint32_t> pixels(width * height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height,
      width * sizeof(std::uint32_t));
  cairo_t* context = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const std::string id = "#" + layer;
  rsvg_handle_render_layer(handle.get(), context, layer.empty() ? nullptr : id.c_str(), &viewport,
                           &error);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  // Checked only once cairo's objects are released, since throwing earlier would leak them.
  ThrowIfSet(error);
  return pixels;
}

Cutout Trimmed(const Drawing& drawing, const std::string& layer, const PixelRect& region) {
  const Image image = Rasterise(drawing, layer, region, drawing.scale);
  const PixelRect visible = image.VisibleBounds();
  return {image.Cropped(visible), visible.Moved(region.x, region.y)};
}

PixelRect SketchBounds(const Drawing& drawing, const std::string& layer) {
  // A quarter of the scale means about a sixteenth of the pixels, so the whole canvas can be
  // searched at little cost.
  const double scale = drawing.scale / kSketchReduction;
  const PixelRect rough =
      Rasterise(drawing, layer, ToPixels(drawing.canvas, scale), scale).VisibleBounds();
  return rough.Scaled(kSketchReduction);
}

}  // namespace

// Edges are rounded outwards: an area from 10.2 to 15.2 at a scale of 2 covers pixels 20 to 31.
// The slack makes an edge that came out as 30.0000001 count as 30, so that a rounding error adds
// no pixel.
PixelRect ToPixels(const Area& area, double scale) {
  constexpr double kRoundingSlack = 1e-6;
  const int left = static_cast<int>(std::floor(area.x * scale + kRoundingSlack));
  const int top = static_cast<int>(std::floor(area.y * scale + kRoundingSlack));
  const int right = static_cast<int>(std::ceil((area.x + area.width) * scale - kRoundingSlack));
  const int bottom = static_cast<int>(std::ceil((area.y + area.height) * scale - kRoundingSlack));
  return {left, top, right - left, bottom - top};
}

Image Rasterise(const Drawing& drawing, const std::string& layer, const PixelRect& region,
                double scale) {
  const RenderTurn turn;
  const std::vector<std::uint32_t> pixels =
      Render(SeenThrough(drawing, region, scale), layer, region.width, region.height);
  Image image(region.width, region.height);
  for (int y = 0; y < region.height; ++y) {
    for (int x = 0; x < region.width; ++x) {
      image.At(x, y) = Unpremultiply(pixels[y * region.width + x]);
    }
  }
  return image;
}

Cutout CutOut(const Drawing& drawing, const std::string& layer) {
  const PixelRect canvas = ToPixels(drawing.canvas, drawing.scale);
  const int margin = static_cast<int>(std::ceil(kSurroundings * drawing.scale));
  if (const std::optional<Area> frame = drawing.Marker("frame-" + layer)) {
    const PixelRect bounds = ToPixels(*frame, drawing.scale);
    if (bounds.Within(canvas).Empty()) throw std::runtime_error("its frame holds no canvas");
    // The frame may stick out of the canvas, but only what lies on the canvas is rendered. The
    // crop below uses the frame's place within this region, so the result matches the frame and
    // not the region.
    const PixelRect region = bounds.Grown(margin).Within(canvas);
    const Image image = Rasterise(drawing, layer, region, drawing.scale);
    return {image.Cropped(bounds.Moved(-region.x, -region.y)), bounds};
  }

  const PixelRect region = SketchBounds(drawing, layer).Grown(margin).Within(canvas);
  Cutout cutout = Trimmed(drawing, layer, region);
  const PixelRect needed = cutout.bounds.Grown(margin / 2).Within(canvas);
  // Thin or faint parts can vanish in the sketch. With a margin of 64, visible pixels must keep 32
  // away from the region's edge, except where the canvas itself ends; otherwise the sketch is not
  // believed and the whole canvas is rendered.
  const bool sketchMisled = cutout.bounds.Empty() || needed.Within(region) != needed;
  if (sketchMisled) cutout = Trimmed(drawing, layer, canvas);
  if (cutout.bounds.Empty()) throw std::runtime_error("it shows nothing on the canvas");
  return cutout;
}

}  // namespace bake
