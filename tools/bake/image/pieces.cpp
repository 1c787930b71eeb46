#include "bake/image/pieces.h"

#include <utility>

namespace bake {
namespace {

/// Empty pixels kept around the visible ones, so that a turned or shrunken edge stays smooth.
constexpr int kMargin = 3;
/// The cells that one more piece must save to be worth drawing.
constexpr int kPieceCost = 32;

/// One pixel for each cell, visible if the cell must be kept.
Image CellsOf(const Image& image) {
  Image cells((image.Width() + kMipmapCell - 1) / kMipmapCell,
              (image.Height() + kMipmapCell - 1) / kMipmapCell);
  for (int y = 0; y < cells.Height(); ++y) {
    for (int x = 0; x < cells.Width(); ++x) {
      const PixelRect cell{x * kMipmapCell, y * kMipmapCell, kMipmapCell, kMipmapCell};
      cells.At(x, y).a = !image.Cropped(cell.Grown(kMargin)).VisibleBounds().Empty();
    }
  }
  return cells;
}

PixelRect Trimmed(const Image& cells, const PixelRect& area) {
  return cells.Cropped(area).VisibleBounds().Moved(area.x, area.y);
}

int Cost(const PixelRect& piece) { return piece.Grown(1).PixelCount() + kPieceCost; }

int Cost(const std::vector<PixelRect>& pieces) {
  int cost = 0;
  for (const PixelRect& piece : pieces) cost += Cost(piece);
  return cost;
}

/// The two sides of the straight cut that saves most. Where none saves anything, as in a frame,
/// the area is halved, which may open it to further cuts.
std::pair<PixelRect, PixelRect> BestCut(const Image& cells, const PixelRect& area) {
  const auto cut = [&](bool upright, int at) {
    PixelRect before = area;
    (upright ? before.width : before.height) = at;
    const PixelRect after = area.Moved(upright ? at : 0, upright ? 0 : at).Within(area);
    return std::pair(Trimmed(cells, before), Trimmed(cells, after));
  };
  auto best = area.width > area.height ? cut(true, area.width / 2) : cut(false, area.height / 2);
  int least = Cost(area);
  for (const bool upright : {true, false}) {
    for (int at = 1; at < (upright ? area.width : area.height); ++at) {
      const auto sides = cut(upright, at);
      const int cost = Cost(sides.first) + Cost(sides.second);
      if (cost >= least) continue;
      least = cost;
      best = sides;
    }
  }
  return best;
}

std::vector<PixelRect> Cut(const Image& cells, const PixelRect& area) {
  if (area.PixelCount() <= kPieceCost) return {area};
  const auto [first, second] = BestCut(cells, area);
  std::vector<PixelRect> pieces = Cut(cells, first);
  for (const PixelRect& piece : Cut(cells, second)) pieces.push_back(piece);
  return Cost(pieces) < Cost(area) ? pieces : std::vector{area};
}

}  // namespace

std::vector<PixelRect> CutIntoPieces(const Image& image) {
  const Image cells = CellsOf(image);
  std::vector<PixelRect> pieces = Cut(cells, cells.VisibleBounds());
  for (PixelRect& piece : pieces) piece = piece.Scaled(kMipmapCell);
  return pieces;
}

}  // namespace bake
