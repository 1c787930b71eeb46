/*
 * Reads an SVG file into a Drawing: its canvas, layers, markers and the SVG text that gets
 * rendered. ReadDrawing takes the settings from the root first, because ReadGroups must know the
 * drawing's use before it sorts the top-level groups into layers and markers. What the checks
 * refuse goes through Fail, which throws, so no half-read drawing is returned. The text is taken
 * last, once the root's size has been set.
 */
#include "bake/drawing/drawing.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "bake/drawing/svg_document.h"

namespace bake {
namespace {

constexpr double kMaxCanvasSize = 16384;

Area ReadViewBox(const SvgElement& root) {
  const std::vector<double> box = root.Numbers("viewBox", 4);
  if (box.empty()) return {0, 0, root.Number("width"), root.Number("height")};
  return {box[0], box[1], box[2], box[3]};
}

Drawing::Use ReadUse(const SvgElement& root) {
  const std::optional<std::string> texture = root.Attribute("data-texture");
  if (!texture) return Drawing::Use::Sprites;
  if (texture == "clamp") return Drawing::Use::ClampedTexture;
  if (texture == "repeat") return Drawing::Use::RepeatedTexture;
  root.Fail("data-texture is either repeat or clamp");
}

// A missing border leaves all four sides at 0, while one that is given needs four numbers. The
// sheet becomes part of a texture's name.
Layer ReadLayer(const SvgElement& element, const std::string& name) {
  Layer layer{name, element.Attribute("data-sheet").value_or("")};
  if (layer.sheet.find('/') != std::string::npos) element.Fail("a sheet's name has no slash");
  const std::vector<double> border = element.Numbers("data-border", layer.border.size());
  std::copy(border.begin(), border.end(), layer.border.begin());
  return layer;
}

// A circle stands for a point: its centre is kept, its radius ignored.
Area ReadShape(const SvgElement& shape) {
  if (shape.Tag() == "circle") return {shape.Number("cx"), shape.Number("cy")};
  if (shape.Tag() != "rect") shape.Fail("a marker is a circle or a rect");
  return {shape.Number("x"), shape.Number("y"), shape.Number("width"), shape.Number("height")};
}

// Nested groups are flattened and their own ids ignored. Positions are read straight from the
// attributes, which is why a transform on a marker or a group around it is refused.
void ReadMarkers(const SvgElement& element, const Area& viewBox, Drawing& drawing) {
  if (element.Attribute("transform")) element.Fail("markers take no transform");
  if (element.Tag() == "g") {
    for (const SvgElement& child : element.Children()) ReadMarkers(child, viewBox, drawing);
    return;
  }
  const std::optional<std::string> id = element.Attribute("id");
  if (!id) element.Fail("a marker needs an id");
  Area area = ReadShape(element);
  // Measures from the canvas's corner: with a viewBox that starts at -50, an x of 10 becomes 60.
  area.x -= viewBox.x;
  area.y -= viewBox.y;
  if (!drawing.markers.emplace(*id, area).second) element.Fail("a second marker named " + *id);
}

void CountIds(const SvgElement& element, std::map<std::string, int>& counts) {
  if (const auto id = element.Attribute("id")) ++counts[*id];
  // Markers are read here and never looked up by the renderer, so they may share a layer's name.
  if (element.Attribute("id") == "points") return;
  for (const SvgElement& child : element.Children()) CountIds(child, counts);
}

/// The ids that a drawing has, and those that its elements refer to.
struct References {
  std::set<std::string> ids;
  std::vector<std::pair<std::string, SvgElement>> wanted;

  // Only references within the document count. In url('#glow') the # is at 5 and the closing quote
  // at 10, which leaves the four letters "glow"; without an end mark the rest of the text is
  // taken.
  void AddUrls(std::string_view text, const SvgElement& element) {
    for (size_t url = text.find("url("); url != text.npos; url = text.find("url(", url + 1)) {
      const size_t start = text.find_first_not_of(" '\"", url + 4);
      if (start == text.npos || text[start] != '#') continue;
      const size_t end = text.find_first_of(" '\")", start);
      wanted.emplace_back(text.substr(start + 1, end - start - 1), element);
    }
  }

  void Find(const SvgElement& element) {
    for (const auto& [name, value] : element.Attributes()) {
      if (name == "id") ids.insert(value);
      // Attribute names come without their prefix, so xlink:href is found here as well.
      if (name == "href" && value.starts_with('#')) wanted.emplace_back(value.substr(1), element);
      AddUrls(value, element);
    }
    if (element.Tag() == "style") AddUrls(element.Text(), element);
    for (const SvgElement& child : element.Children()) Find(child);
  }
};

// The renderer leaves out what a reference misses without a word, so a layer that was renamed or
// deleted would vanish from every picture made of it.
void CheckReferences(const SvgElement& root) {
  References references;
  // The ids are gathered before the first is looked up, since a reference may come before its
  // target.
  references.Find(root);
  for (const auto& [id, element] : references.wanted) {
    if (!references.ids.contains(id)) element.Fail("nothing has the id \"" + id + "\"");
  }
}

void ReadGroups(const SvgElement& root, const Area& viewBox, Drawing& drawing) {
  std::map<std::string, int> idCounts;
  CountIds(root, idCounts);
  for (const SvgElement& group : root.Children()) {
    if (group.Tag() != "g") continue;
    const std::optional<std::string> id = group.Attribute("id");
    if (id == "points") {
      ReadMarkers(group, viewBox, drawing);
    } else if (drawing.use == Drawing::Use::Sprites) {
      if (!id) group.Fail("a layer needs an id");
      // The renderer is asked for a layer by its id, so a second element with that id, at whatever
      // depth, would leave it unclear which one is meant.
      if (idCounts[*id] > 1) group.Fail("another element has this layer's id, " + *id);
      Layer& layer = drawing.layers.emplace_back(ReadLayer(group, *id));
      layer.scale = group.Number("data-scale", 1);
      if (layer.scale <= 0 || layer.scale > 1) group.Fail("a layer's scale is above 0, up to 1");
    }
  }
}

}  // namespace

std::optional<Area> Drawing::Marker(const std::string& id) const {
  const auto found = markers.find(id);
  return found == markers.end() ? std::nullopt : std::optional(found->second);
}

Drawing ReadDrawing(const Path& content, const Path& source) {
  const SvgDocument document(content, source);
  SvgElement root = document.Root();
  const Area viewBox = ReadViewBox(root);
  Drawing drawing;
  drawing.name = source.stem().string();
  drawing.canvas = {0, 0, viewBox.width, viewBox.height};
  drawing.scale = root.Number("data-scale", 1);
  drawing.use = ReadUse(root);
  // Mipmaps stay on unless the attribute is exactly "none".
  drawing.mipmaps = root.Attribute("data-mipmaps") != "none";
  for (const double side : {viewBox.width, viewBox.height}) {
    // The limit is on scaled pixels: a side of 20000 passes at a scale of 0.5, as 10000.
    if (side <= 0 || side * drawing.scale < 1 || side * drawing.scale > kMaxCanvasSize) {
      root.Fail(fmt::format("the scaled canvas must be 1 to {} pixels each way", kMaxCanvasSize));
    }
  }
  CheckReferences(root);
  ReadGroups(root, viewBox, drawing);
  // A texture of the whole canvas gets one nameless layer, to pair with the one sprite that
  // BakeCanvas returns.
  if (drawing.use != Drawing::Use::Sprites) drawing.layers = {ReadLayer(root, "")};
  // One viewBox unit must equal one drawing pixel, as the markers assume; another width, or a
  // percentage, would scale the picture against them.
  root.Set("width", fmt::format("{}", viewBox.width));
  root.Set("height", fmt::format("{}", viewBox.height));
  drawing.svg = document.Text();
  return drawing;
}

}  // namespace bake
