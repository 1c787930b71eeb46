/*
 * Turns an installed TrueType font into one distance-field texture and a JSON file of metrics.
 * `ReadFontRecipe` checks the settings and loads the font's bytes, so that `BakeFont` needs
 * nothing but the recipe. `BakeFont` then draws a field for each code point, packs the fields into
 * an atlas and writes down where they landed. The lists of code points, bounds, images and atlas
 * places run in parallel, so one index means the same glyph in all of them.
 */
#include "bake/font/bake_font.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <glib.h>
#include <stb_truetype.h>

#include "bake/image/atlas.h"
#include "bake/image/texture.h"
#include "bake/settings_reader.h"

namespace bake {
namespace {

constexpr unsigned char kEdgeValue = 128;
constexpr int kPadding = 1;

Path FindInstalledFont(const std::string& fileName) {
  // Folders are searched in the order GLib lists them, and the first file of that name wins.
  for (const char* const* folder = g_get_system_data_dirs(); *folder; ++folder) {
    // With an error code, a missing folder gives an iterator already at its end, so it is passed
    // over instead of throwing.
    std::error_code noSuchFolder;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Path(*folder) / "fonts", noSuchFolder)) {
      if (entry.path().filename() == fileName) return entry.path();
    }
  }
  throw std::runtime_error("no installed font is named \"" + fileName + "\"");
}

/// A TrueType file's glyphs and measures, in ems.
class Typeface {
 public:
  // The font info points into `bytes` and does not copy them, so the string must outlive the
  // typeface. `BakeFont` passes the recipe's own string, which does.
  explicit Typeface(const std::string& bytes) {
    if (!stbtt_InitFont(&_font, reinterpret_cast<const unsigned char*>(bytes.data()), 0)) {
      throw std::runtime_error("the typeface is not a TrueType file");
    }
  }

  Json Measures() const {
    int ascent = 0, descent = 0, gap = 0, capHeight = 0;
    stbtt_GetFontVMetrics(&_font, &ascent, &descent, &gap);
    stbtt_GetCodepointBox(&_font, 'H', nullptr, nullptr, nullptr, &capHeight);
    // The font's descent is negative below the baseline, hence the sign changes: ascent 800,
    // descent -200 and gap 90 give a line height of 1090 units and a positive descent of 200.
    return {{"ascent", ToEms(ascent)},
            {"descent", ToEms(-descent)},
            {"lineHeight", ToEms(ascent - descent + gap)},
            {"capHeight", ToEms(capHeight)}};
  }

  double Advance(int codePoint) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&_font, codePoint, &advance, nullptr);
    return ToEms(advance);
  }

  double Kerning(int left, int right) const {
    return ToEms(stbtt_GetCodepointKernAdvance(&_font, left, right));
  }

  /// The glyph's distance field; `bounds` gets its place from the pen, with y down.
  Image DistanceField(int codePoint, const FontRecipe& recipe, PixelRect& bounds) const {
    if (stbtt_FindGlyphIndex(&_font, codePoint) == 0) {
      throw std::runtime_error(fmt::format("the typeface has no U+{:04X}", codePoint));
    }
    // The value falls by `kEdgeValue / spread` for each pixel outwards. With a spread of 16 that
    // is 8 a pixel: 128 on the edge, 96 four pixels out and 0 at 16, just where the padding ends.
    unsigned char* distances = stbtt_GetCodepointSDF(
        &_font, stbtt_ScaleForMappingEmToPixels(&_font, recipe.size), codePoint, recipe.spread,
        kEdgeValue, static_cast<float>(kEdgeValue) / recipe.spread, &bounds.width, &bounds.height,
        &bounds.x, &bounds.y);
    Image image(bounds.width, bounds.height);
    // A blank glyph such as the space gives a null field and leaves `bounds` as the zeros it came
    // with, so these loops do not run.
    for (int y = 0; y < bounds.height; ++y) {
      for (int x = 0; x < bounds.width; ++x) {
        const unsigned char distance = distances[y * bounds.width + x];
        image.At(x, y) = {distance, distance, distance, distance};
      }
    }
    stbtt_FreeSDF(distances, nullptr);
    return image;
  }

 private:
  double ToEms(int fontUnits) const {
    // Rounded to four decimals, which keeps the JSON short.
    return std::round(fontUnits * stbtt_ScaleForMappingEmToPixels(&_font, 1) * 1e4) / 1e4;
  }

  stbtt_fontinfo _font{};
};

// Asks for every ordered pair, as kerning depends on which glyph comes first: "65,86" and "86,65"
// are separate keys. Pairs without kerning are left out, so a reader must take an absent pair as
// 0.
Json KerningPairs(const Typeface& typeface, const std::set<int>& codePoints) {
  Json pairs = Json::object();
  for (const int left : codePoints) {
    for (const int right : codePoints) {
      const double kerning = typeface.Kerning(left, right);
      if (kerning != 0) pairs[fmt::format("{},{}", left, right)] = kerning;
    }
  }
  return pairs;
}

}  // namespace

FontRecipe ReadFontRecipe(const std::string& name, const Json& json) {
  FontRecipe recipe;
  std::string typeface;
  std::string extraCharacters;
  SettingsReader reader(json);
  reader.Get("typeface", typeface);
  reader.Get("size", recipe.size, 8, 256);
  reader.Get("spread", recipe.spread, 1, 64);
  reader.Get("extraCharacters", extraCharacters);
  reader.RefuseOtherKeys();

  recipe.name = name;
  recipe.typeface = ReadFile(FindInstalledFont(typeface));
  for (int ascii = ' '; ascii <= '~'; ++ascii) recipe.codePoints.insert(ascii);
  // Steps by whole UTF-8 characters, not bytes. Characters already in the ASCII range do no harm,
  // since the set drops repeats.
  for (const char* next = extraCharacters.c_str(); *next; next = g_utf8_next_char(next)) {
    recipe.codePoints.insert(static_cast<int>(g_utf8_get_char(next)));
  }
  return recipe;
}

std::vector<Output> BakeFont(const FontRecipe& recipe) {
  const Typeface typeface(recipe.typeface);
  const std::vector<int> codePoints(recipe.codePoints.begin(), recipe.codePoints.end());
  std::vector<PixelRect> bounds(codePoints.size());
  std::vector<Image> images;
  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    const Image field = typeface.DistanceField(codePoints[i], recipe, bounds[i]);
    // The transparent border keeps filtering at a glyph's rim from picking up its neighbour in the
    // atlas.
    images.push_back(field.Cropped(field.Bounds().Grown(kPadding)));
  }
  const Atlas atlas = PackAtlas(images);
  if (atlas.pages.size() > 1) throw std::runtime_error("the glyphs do not fit one texture");

  const std::string texture = recipe.name + ".font";
  const double em = recipe.size;
  Json file = {{"texture", texture}, {"size", recipe.size}, {"spread", recipe.spread}};
  file.update(typeface.Measures());
  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    // Takes the border off again, so the rectangle has the same size as `bounds`.
    const PixelRect rect = atlas.places[i].rect.Grown(-kPadding);
    // The offset runs from the pen to the glyph's lower left corner, in ems with y up. At size 64,
    // a field with y -40 and height 56 has its bottom at 16, which gives -0.25.
    file["glyphs"][std::to_string(codePoints[i])] = {
        {"rect", {rect.x, rect.y, rect.width, rect.height}},
        {"offset", {bounds[i].x / em, -bounds[i].Bottom() / em}},
        {"advance", typeface.Advance(codePoints[i])}};
  }
  file["kerning"] = KerningPairs(typeface, recipe.codePoints);
  Output field = TextureOutput(texture, atlas.pages.front());
  // The four channels hold the same distance, so alpha alone carries the whole field.
  field.details["alphaOnly"] = true;
  return {field, {"font", recipe.name, ".font.json", file.dump()}};
}

}  // namespace bake
