/*
 * Turns a drawing into textures and one JSON description of where its layers and markers lie.
 * Sprites are cut out in parallel and packed into sheets, while a clamped or repeated texture is
 * one picture of the whole canvas. Both paths append their textures to the same outputs and return
 * Sprite records that match drawing.layers index by index. Packing fills in the texture names and
 * places, so Describe has to come after it.
 */
#include "bake/drawing/bake_drawing.h"

#include <cmath>
#include <stdexcept>

#include "bake/drawing/rasteriser.h"
#include "bake/image/atlas.h"
#include "bake/image/pieces.h"
#include "bake/image/texture.h"
#include "bake/parallel.h"

namespace bake {
namespace {

constexpr double kPixelsPerUnit = 100;
/// Kept free around each sprite, so that mipmaps do not mix it with its neighbours.
constexpr int kPadding = kMipmapCell;
/// A layer is cut up only if its pieces take less than this share of its space.
constexpr double kSparseShare = 0.95;

/// A rectangle of a padded picture, and where it was packed.
struct Piece {
  // For a packed layer this counts from the corner of the padding, so the picture proper starts at
  // kPadding, not at 0.
  PixelRect inPadded;
  PixelRect inTexture;
};

/// A layer on its way into a texture.
struct Sprite {
  Image padded;
  Area area;
  double brightness = 0;
  std::string texture;
  std::vector<Piece> pieces;
  bool whole = true;

  PixelRect Unpadded() const { return padded.Bounds().Grown(-kPadding); }

  // Also undoes an earlier cut, which PackSheet relies on when a sheet overflows its first page.
  void KeepWhole() {
    pieces = {{Unpadded(), {}}};
    whole = true;
  }

  // Counts each piece with its own padding, as that is the space it takes once packed. A padded
  // picture of 100 by 100 pixels is cut only if its pieces come to fewer than 9500.
  void CutIfSparse() {
    std::vector<Piece> cut;
    int pixels = 0;
    for (const PixelRect& rect : CutIntoPieces(padded)) {
      cut.push_back({rect, {}});
      pixels += rect.Grown(kPadding).PixelCount();
    }
    if (pixels >= kSparseShare * padded.Bounds().PixelCount()) return;
    pieces = cut;
    whole = false;
  }
};

double Rounded(double value) { return std::round(value * 1e5) / 1e5; }
double ToUnits(double pixels) { return Rounded(pixels / kPixelsPerUnit); }
Json SizeOf(const Area& area) { return {ToUnits(area.width), ToUnits(area.height)}; }

// The y axis is flipped, so that up is positive. On a canvas of 200 by 100 pixels with no origin
// marker, an area centred on (150, 20) gives 0.5 and 0.3 units.
Json CenterOf(const Area& area, const Drawing& drawing) {
  const Area origin = drawing.Marker("origin").value_or(drawing.canvas);
  return {ToUnits(area.CenterX() - origin.CenterX()), ToUnits(origin.CenterY() - area.CenterY())};
}

Area ToArea(const PixelRect& rect, double scale) {
  return {rect.x / scale, rect.y / scale, rect.width / scale, rect.height / scale};
}

// Takes the drawing by value because the layer's scale is multiplied into it. Dividing by that
// product below brings the area back to drawing pixels, so a layer baked at half resolution keeps
// its size in units.
Sprite MakeSprite(Drawing drawing, const Layer& layer) {
  drawing.scale *= layer.scale;
  const Cutout cutout = CutOut(drawing, layer.name);
  // Framed and nine-sliced layers get stretched, and must not fade out towards their edges.
  const bool sliced = layer.border != Layer().border;
  const bool solidEdges = sliced || drawing.Marker("frame-" + layer.name);
  Sprite sprite;
  sprite.padded = solidEdges ? cutout.image.Extruded(kPadding)
                             : cutout.image.Cropped(cutout.image.Bounds().Grown(kPadding));
  if (std::max(sprite.padded.Width(), sprite.padded.Height()) > kMaxTextureSize) {
    throw std::runtime_error("it is larger than a texture can be");
  }
  sprite.padded.BleedColour();
  sprite.area = ToArea(cutout.bounds, drawing.scale);
  sprite.brightness = cutout.image.Brightness();
  sprite.KeepWhole();
  const PixelRect visible = sprite.padded.VisibleBounds();
  // Visible edges that were extruded reach into the padding, which rules out a cut. A nine-sliced
  // layer stays whole even if its edges are transparent.
  const bool fadesOut = !visible.Empty() && sprite.Unpadded().Holds(visible);
  if (fadesOut && !sliced) sprite.CutIfSparse();
  return sprite;
}

/// A piece is padded with the pixels that lay around it, and keeps its place among the mipmaps'
/// cells, so that it is filtered just as the whole picture would be.
Atlas PackPieces(const std::vector<Sprite*>& sprites) {
  std::vector<Image> images;
  for (const Sprite* sprite : sprites) {
    for (const Piece& piece : sprite->pieces) {
      images.push_back(sprite->padded.Cropped(piece.inPadded.Grown(kPadding)));
    }
  }
  return PackAtlas(images, kMipmapCell);
}

void PackSheet(const std::string& name, const std::vector<Sprite*>& sprites,
               std::vector<Output>& outputs) {
  // The first page keeps the plain name; a sheet "menu" that overflows goes on in "menu.2".
  const auto pageName = [&](std::size_t page) {
    return page == 0 ? name : name + "." + std::to_string(page + 1);
  };
  Atlas atlas = PackPieces(sprites);
  if (atlas.pages.size() > 1) {  // a sprite must not be spread over two textures
    // Whole sprites have one piece each, so the second packing may fill several pages without
    // splitting a sprite.
    for (Sprite* sprite : sprites) sprite->KeepWhole();
    atlas = PackPieces(sprites);
  }
  // This walk relies on the places being in the order in which PackPieces added the images: sprite
  // by sprite, piece by piece.
  auto place = atlas.places.begin();
  for (Sprite* sprite : sprites) {
    sprite->texture = pageName(place->page);
    for (Piece& piece : sprite->pieces) piece.inTexture = (place++)->rect.Grown(-kPadding);
  }
  for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
    outputs.push_back(TextureOutput(pageName(page), atlas.pages[page]));
  }
}

std::vector<Sprite> BakeLayers(const Drawing& drawing, std::vector<Output>& outputs) {
  std::vector<Sprite> sprites(drawing.layers.size());
  ParallelFor(sprites.size(), [&](std::size_t i) {
    try {
      sprites[i] = MakeSprite(drawing, drawing.layers[i]);
    } catch (const std::exception& error) {
      throw std::runtime_error("layer " + drawing.layers[i].name + ": " + error.what());
    }
  });
  // The sheets hold pointers into sprites, which must not grow until packing is done. In the
  // drawing "menu", a layer with the sheet "icons" goes to "menu.icons", one without a sheet to
  // "menu".
  std::map<std::string, std::vector<Sprite*>> sheets;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const std::string& sheet = drawing.layers[i].sheet;
    sheets[sheet.empty() ? drawing.name : drawing.name + "." + sheet].push_back(&sprites[i]);
  }
  for (const auto& [name, members] : sheets) PackSheet(name, members, outputs);
  return sprites;
}

std::vector<Sprite> BakeCanvas(const Drawing& drawing, std::vector<Output>& outputs) {
  const PixelRect canvas = ToPixels(drawing.canvas, drawing.scale);
  if (std::max(canvas.width, canvas.height) > kMaxTextureSize) {
    throw std::runtime_error("the canvas is larger than a texture can be");
  }
  Image image = Rasterise(drawing, "", canvas, drawing.scale);
  image.BleedColour();
  outputs.push_back(
      TextureOutput(drawing.name, image, drawing.use == Drawing::Use::RepeatedTexture));
  // The single piece covers the full texture without padding. The sprite counts as whole by
  // default, so Describe never asks this empty image for its unpadded part.
  return {{Image(),
           ToArea(canvas, drawing.scale),
           image.Brightness(),
           drawing.name,
           {{canvas, canvas}}}};
}

Json ToJson(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

void DescribePieces(const Sprite& sprite, Json& layer) {
  // Replaces the first piece's texture rectangle, which Describe wrote, with the layer's own size
  // at 0, 0. The "at" of a piece is measured from that same corner.
  layer["rect"] = ToJson(sprite.Unpadded().Moved(-kPadding, -kPadding));
  for (const auto& [from, to] : sprite.pieces) {
    layer["pieces"].push_back(
        {{"rect", ToJson(to)}, {"at", {from.x - kPadding, from.y - kPadding}}});
  }
}

Json Describe(const Drawing& drawing, const Layer& layer, const Sprite& sprite) {
  const Area& area = sprite.area;
  Json border = Json::array();
  for (const double side : layer.border) border.push_back(ToUnits(side));
  Json entry = {{"name", layer.name},
                {"texture", sprite.texture},
                {"rect", ToJson(sprite.pieces.front().inTexture)},
                {"size", SizeOf(area)},
                {"center", CenterOf(area, drawing)},
                {"pivot", CenterOf(drawing.Marker("pivot-" + layer.name).value_or(area), drawing)},
                {"border", border},
                {"brightness", Rounded(sprite.brightness)}};
  if (!sprite.whole) DescribePieces(sprite, entry);
  return entry;
}

}  // namespace

std::vector<Output> BakeDrawing(const Drawing& drawing) {
  std::vector<Output> outputs;
  const std::vector<Sprite> sprites = drawing.use == Drawing::Use::Sprites
                                          ? BakeLayers(drawing, outputs)
                                          : BakeCanvas(drawing, outputs);
  // Runs before the description is added, so that only textures carry this detail.
  for (Output& texture : outputs) texture.details["mipmaps"] = drawing.mipmaps;
  Json file = {{"layers", Json::array()}, {"markers", Json::object()}};
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    file["layers"].push_back(Describe(drawing, drawing.layers[i], sprites[i]));
  }
  for (const auto& [id, area] : drawing.markers) {
    file["markers"][id] = {{"center", CenterOf(area, drawing)}, {"size", SizeOf(area)}};
  }
  outputs.push_back({"drawing", drawing.name, ".drawing.json", file.dump()});
  return outputs;
}

}  // namespace bake
