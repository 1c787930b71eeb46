/*
 * Packs pictures onto texture pages by trying many layouts and keeping the cheapest. `PackAtlas`
 * hands the waiting items to `BestLayout`, pastes what was placed onto a new page, and goes round
 * again with what spilled. `BestLayout` runs `LayOut` for a range of widths and item orders, and
 * `LayOut` tracks the free space through `Occupy`. An item's index ties it to its picture
 * throughout, since sorting and spilling change its position.
 */
#include "bake/image/atlas.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "bake/image/texture.h"

namespace bake {
namespace {

constexpr int kWidthStep = 8;
/// Page sizes are multiples of this, so that the first mipmaps halve them exactly.
constexpr int kSizeMultiple = 8;

struct Item {
  std::size_t index = 0;
  PixelRect rect;
};

struct Layout {
  std::vector<Item> placed;
  std::vector<Item> spilled;
  int width = 0;
  int height = 0;

  /// Fewest spilled first, then the smallest page, with a slight taste for square ones.
  auto Cost() const {
    const int longSide = std::max(width, height);
    return std::pair(spilled.size(), width * height + longSide * longSide / 64);
  }
};

int RoundUp(int size, int multiple) { return (size + multiple - 1) / multiple * multiple; }

/// `rooms` are the largest free rectangles of a page, and may overlap.
void Occupy(std::vector<PixelRect>& rooms, const PixelRect& taken) {
  std::vector<PixelRect> rests;
  // Each room that `taken` touches is replaced by the full strips left, above, right and below of
  // it. Taking 30 by 20 from the corner of a 100 by 100 room leaves 70 by 100 on the right and 100
  // by 80 below; the other two strips are empty.
  std::erase_if(rooms, [&](const PixelRect& room) {
    if (room.Within(taken).Empty()) return false;
    rests.push_back({room.x, room.y, taken.x - room.x, room.height});
    rests.push_back({room.x, room.y, room.width, taken.y - room.y});
    rests.push_back({taken.Right(), room.y, room.Right() - taken.Right(), room.height});
    rests.push_back({room.x, taken.Bottom(), room.width, room.Bottom() - taken.Bottom()});
    return true;
  });
  // Larger strips go in first, so that a smaller one lying within them is found to be held already
  // and is dropped.
  std::stable_sort(rests.begin(), rests.end(),
                   [](auto& a, auto& b) { return a.PixelCount() > b.PixelCount(); });
  for (const PixelRect& rest : rests) {
    const auto holdsIt = [&](const PixelRect& room) { return room.Holds(rest); };
    if (!rest.Empty() && std::none_of(rooms.begin(), rooms.end(), holdsIt)) rooms.push_back(rest);
  }
}

/// Puts each item in turn as far up, and then as far left, as there is room for it.
Layout LayOut(const std::vector<Item>& items, int width) {
  // The page starts at full height, and is cut down to what the items use as they are placed.
  std::vector<PixelRect> rooms = {{0, 0, width, kMaxTextureSize}};
  Layout layout;
  for (const Item& item : items) {
    std::optional<PixelRect> best;
    for (const PixelRect& room : rooms) {
      const PixelRect place = item.rect.Moved(room.x, room.y);
      if (!room.Holds(place)) continue;
      if (!best || std::pair(place.y, place.x) < std::pair(best->y, best->x)) best = place;
    }
    if (!best) {
      layout.spilled.push_back(item);
      continue;
    }
    Occupy(rooms, *best);
    layout.placed.push_back({item.index, *best});
    // Rounding cannot pass the page's edge, because the widths tried and the largest size are
    // multiples of 8 themselves.
    layout.width = std::max(layout.width, RoundUp(best->Right(), kSizeMultiple));
    layout.height = std::max(layout.height, RoundUp(best->Bottom(), kSizeMultiple));
  }
  return layout;
}

/// Tries every width of page, with the tallest, the widest and the largest items first.
Layout BestLayout(std::vector<Item> items) {
  using Measure = int (*)(const PixelRect&);
  constexpr Measure kMeasures[] = {[](const PixelRect& rect) { return rect.height; },
                                   [](const PixelRect& rect) { return rect.width; },
                                   [](const PixelRect& rect) { return rect.PixelCount(); }};
  Layout best = LayOut(items, kMaxTextureSize);
  for (const Measure measure : kMeasures) {
    std::stable_sort(items.begin(), items.end(),
                     [&](auto& a, auto& b) { return measure(a.rect) > measure(b.rect); });
    for (int width = kWidthStep; width <= kMaxTextureSize; width += kWidthStep) {
      Layout layout = LayOut(items, width);
      // Only a strictly cheaper layout replaces the best, so ties go to the one found first.
      if (layout.Cost() < best.Cost()) best = std::move(layout);
    }
  }
  // An empty page of full size takes any item that fits, so nothing placed means that none of them
  // can fit. Without this error `PackAtlas` would loop for ever on the same items.
  if (best.placed.empty()) throw std::runtime_error("a picture is larger than a texture can be");
  return best;
}

}  // namespace

Atlas PackAtlas(const std::vector<Image>& images, int grid) {
  std::vector<Item> waiting;
  for (std::size_t i = 0; i < images.size(); ++i) {
    // Sizes are rounded up to the grid, which keeps the corners of all rooms, and so of all items,
    // on it. With a grid of 8, a picture 13 wide takes up 16.
    waiting.push_back(
        {i, {0, 0, RoundUp(images[i].Width(), grid), RoundUp(images[i].Height(), grid)}});
  }
  Atlas atlas;
  atlas.places.resize(images.size());
  while (!waiting.empty()) {
    const Layout layout = BestLayout(waiting);
    Image& page = atlas.pages.emplace_back(layout.width, layout.height);
    for (const auto& [index, rect] : layout.placed) {
      page.Paste(images[index], rect.x, rect.y);
      // Records the picture's true size, without the room added for the grid.
      atlas.places[index] = {atlas.pages.size() - 1, images[index].Bounds().Moved(rect.x, rect.y)};
    }
    waiting = layout.spilled;
  }
  return atlas;
}

}  // namespace bake
