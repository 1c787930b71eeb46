#include "bake/image/atlas.h"

#include <algorithm>
#include <stdexcept>

#include <stb_rect_pack.h>

#include "bake/image/texture.h"

namespace bake {
namespace {

constexpr int kWidthStep = 8;
/// Page sizes are multiples of this, so that the first mipmaps halve them exactly.
constexpr int kSizeMultiple = 8;

struct Layout {
  std::vector<stbrp_rect> placed;
  std::vector<stbrp_rect> spilled;
  int width = 0;
  int height = 0;

  /// Fewest spilled first, then the smallest page, with a slight taste for square ones.
  auto Cost() const {
    const int longSide = std::max(width, height);
    return std::pair(spilled.size(), width * height + longSide * longSide / 64);
  }
};

int RoundUp(int size, int multiple) { return (size + multiple - 1) / multiple * multiple; }

Layout LayOut(std::vector<stbrp_rect> rects, int width) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kMaxTextureSize, nodes.data(), width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  Layout layout;
  for (const stbrp_rect& rect : rects) {
    (rect.was_packed ? layout.placed : layout.spilled).push_back(rect);
    if (!rect.was_packed) continue;
    layout.width = std::max(layout.width, RoundUp(rect.x + rect.w, kSizeMultiple));
    layout.height = std::max(layout.height, RoundUp(rect.y + rect.h, kSizeMultiple));
  }
  return layout;
}

Layout BestLayout(const std::vector<stbrp_rect>& rects) {
  Layout best = LayOut(rects, kMaxTextureSize);
  for (int width = kWidthStep; width < kMaxTextureSize; width += kWidthStep) {
    Layout layout = LayOut(rects, width);
    if (layout.Cost() < best.Cost()) best = std::move(layout);
  }
  if (best.placed.empty()) throw std::runtime_error("a picture is larger than a texture can be");
  return best;
}

}  // namespace

Atlas PackAtlas(const std::vector<Image>& images, int grid) {
  std::vector<stbrp_rect> waiting(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    waiting[i].id = static_cast<int>(i);
    waiting[i].w = RoundUp(images[i].Width(), grid);
    waiting[i].h = RoundUp(images[i].Height(), grid);
  }
  Atlas atlas;
  atlas.places.resize(images.size());
  while (!waiting.empty()) {
    const Layout layout = BestLayout(waiting);
    Image& page = atlas.pages.emplace_back(layout.width, layout.height);
    for (const stbrp_rect& rect : layout.placed) {
      page.Paste(images[rect.id], rect.x, rect.y);
      atlas.places[rect.id] = {atlas.pages.size() - 1,
                               images[rect.id].Bounds().Moved(rect.x, rect.y)};
    }
    waiting = layout.spilled;
  }
  return atlas;
}

}  // namespace bake
