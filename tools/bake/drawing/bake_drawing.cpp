#include "bake/drawing/bake_drawing.h"

#include <cmath>
#include <stdexcept>

#include "bake/drawing/rasteriser.h"
#include "bake/image/atlas.h"
#include "bake/image/texture.h"
#include "bake/parallel.h"

namespace bake {
namespace {

constexpr double kPixelsPerUnit = 100;
/// Kept free around each sprite, so that mipmaps do not mix it with its neighbours.
constexpr int kPadding = 8;

/// A layer on its way into a texture.
struct Sprite {
  Image padded;
  PixelRect onCanvas;
  double brightness = 0;
  std::string texture;
  PixelRect inTexture;
};

double Rounded(double value) { return std::round(value * 1e5) / 1e5; }
double ToUnits(double pixels) { return Rounded(pixels / kPixelsPerUnit); }
Json SizeOf(const Area& area) { return {ToUnits(area.width), ToUnits(area.height)}; }

Json CenterOf(const Area& area, const Drawing& drawing) {
  const Area origin = drawing.Marker("origin").value_or(drawing.canvas);
  return {ToUnits(area.CenterX() - origin.CenterX()), ToUnits(origin.CenterY() - area.CenterY())};
}

Sprite MakeSprite(const Drawing& drawing, const Layer& layer) {
  const Cutout cutout = CutOut(drawing, layer.name);
  // Framed and nine-sliced layers get stretched, and must not fade out towards their edges.
  const bool solidEdges = drawing.Marker("frame-" + layer.name) || layer.border != Layer().border;
  Sprite sprite;
  sprite.padded = solidEdges ? cutout.image.Extruded(kPadding)
                             : cutout.image.Cropped(cutout.image.Bounds().Grown(kPadding));
  if (std::max(sprite.padded.Width(), sprite.padded.Height()) > kMaxTextureSize) {
    throw std::runtime_error("it is larger than a texture can be");
  }
  sprite.padded.BleedColour();
  sprite.onCanvas = cutout.bounds;
  sprite.brightness = cutout.image.Brightness();
  return sprite;
}

void PackSheet(const std::string& name, const std::vector<Sprite*>& sprites,
               std::vector<Output>& outputs) {
  const auto pageName = [&](std::size_t page) {
    return page == 0 ? name : name + "." + std::to_string(page + 1);
  };
  std::vector<Image> images;
  for (Sprite* sprite : sprites) images.push_back(std::move(sprite->padded));
  const Atlas atlas = PackAtlas(images);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    sprites[i]->texture = pageName(atlas.places[i].page);
    sprites[i]->inTexture = atlas.places[i].rect.Grown(-kPadding);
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
  return {{Image(), canvas, image.Brightness(), drawing.name, canvas}};
}

Json Describe(const Drawing& drawing, const Layer& layer, const Sprite& sprite) {
  const PixelRect& rect = sprite.inTexture;
  const Area area{sprite.onCanvas.x / drawing.scale, sprite.onCanvas.y / drawing.scale,
                  rect.width / drawing.scale, rect.height / drawing.scale};
  Json border = Json::array();
  for (const double side : layer.border) border.push_back(ToUnits(side));
  return {{"name", layer.name},
          {"texture", sprite.texture},
          {"rect", {rect.x, rect.y, rect.width, rect.height}},
          {"size", SizeOf(area)},
          {"center", CenterOf(area, drawing)},
          {"pivot", CenterOf(drawing.Marker("pivot-" + layer.name).value_or(area), drawing)},
          {"border", border},
          {"brightness", Rounded(sprite.brightness)}};
}

}  // namespace

std::vector<Output> BakeDrawing(const Drawing& drawing) {
  std::vector<Output> outputs;
  const std::vector<Sprite> sprites = drawing.use == Drawing::Use::Sprites
                                          ? BakeLayers(drawing, outputs)
                                          : BakeCanvas(drawing, outputs);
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
