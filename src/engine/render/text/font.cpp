/*
 * Reads a baked font and answers lookups of glyphs and kerning. Texel measures of the sheet are
 * divided by the em's size on loading, while line height, capital height, offsets and advances are
 * read as they are.
 */
#include "engine/render/text/font.h"

#include "engine/assets/fields.h"
#include "engine/shared.h"

namespace {

struct DefaultFont {
  Asset<Font> font = Resources::Get<Font>("Main");
};

// The left character fills the upper 32 bits, so the pair (1, 2) differs from (2, 1).
uint64_t PairKey(uint64_t left, uint64_t right) { return left << 32 | right; }

}  // namespace

const Asset<Font>& Font::Default() { return Shared<DefaultFont>().font; }

void Font::Load(const FieldReader& source) {
  const float em = source.Member("size").AsFloat();
  texture = source.Member("texture").As<Asset<Texture>>();
  atlasSize = Vec2(texture->Size()) / em;
  spread = source.Member("spread").AsFloat() / em;
  lineHeight = source.Member("lineHeight").AsFloat();
  capHeight = source.Member("capHeight").AsFloat();

  const FieldReader glyphs = source.Member("glyphs");
  for (const std::string& code : glyphs.Keys()) {
    const FieldReader glyph = glyphs.Member(code);
    const Vec4 rect = glyph.Member("rect").As<Vec4>() / em;
    // The rect is x, y, width and height with y running down the sheet, so the bottom edge y +
    // height becomes `min`.
    const Rect uv{Vec2(rect.x, rect.y + rect.w) / atlasSize,
                  Vec2(rect.x + rect.z, rect.y) / atlasSize};
    _glyphs[std::stoi(code)] = {uv, glyph.Member("offset").As<Vec2>(), Vec2(rect.z, rect.w),
                                glyph.Member("advance").AsFloat()};
  }
  const FieldReader kerning = source.Member("kerning");
  for (const std::string& pair : kerning.Keys()) {
    // For a key such as "65,86" this reads 86; `stoi` on the whole key stops at the comma and
    // gives 65.
    const int right = std::stoi(pair.substr(pair.find(',') + 1));
    _kerning[PairKey(std::stoi(pair), right)] = kerning.Member(pair).AsFloat();
  }
}

const Font::Glyph& Font::GlyphOf(char32_t character) const {
  const auto found = _glyphs.find(character);
  // The font must contain a question mark, or `at` throws.
  return found == _glyphs.end() ? _glyphs.at('?') : found->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  const auto found = _kerning.find(PairKey(left, right));
  return found == _kerning.end() ? 0 : found->second;
}
