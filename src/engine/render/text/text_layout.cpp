/*
 * Sets text into a box and turns it into quads. `Set` decodes the text, breaks it into lines,
 * shrinks and breaks again while it overflows, and then places the glyphs; `AppendQuads` only
 * reads that result, so it can run often with other transforms and tints. Line widths are kept in
 * ems, and pens and the extent in the units of the box.
 */
#include "engine/render/text/text_layout.h"

#include <bit>
#include <limits>

#include "engine/render/material.h"
#include "engine/render/quads.h"

namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kFieldAtEdge = 0.5f;

// The leading ones of a byte tell its role: none for ASCII, one for a continuation, more for the
// start of a sequence. C3 A9 gives 3, then 3 << 6 | 29 hex = E9, "é". A continuation with nothing
// before it becomes a character of its own.
void DecodeUtf8(std::string_view text, std::u32string& characters) {
  characters.clear();
  for (const unsigned char byte : text) {
    const int leadingOnes = std::countl_one(byte);
    const char32_t bits = byte & (0x7f >> leadingOnes);
    if (leadingOnes == 1 && !characters.empty()) {
      characters.back() = characters.back() << 6 | bits;
    } else {
      characters.push_back(bits);
    }
  }
}

/// The share of the spare room that lies before the text: 0, a half or 1.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  // Relies on both alignment enums listing their values in the order before, middle, after.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
  // The font is null until the first call, so that one is never skipped.
  if (_font && text == _text && style == _style && box == _box) return;
  _font = style.font ? style.font : Font::Default();
  _text = text;
  _style = style;
  _box = box;
  DecodeUtf8(text, _characters);
  Fit();
  PlaceGlyphs();
}

// Each try is 4% smaller, 48, 46.08, 44.24 and so on, and breaks the lines anew, since a smaller
// font fits more ems into the box. The last try lands exactly on `minSize`, which ends the loop
// even if the text still overflows.
void TextLayout::Fit() {
  _fontSize = _style.size;
  BreakLines();
  while (_style.minSize > 0 && _fontSize > _style.minSize &&
         (_extent.x > _box.x || _extent.y > _box.y)) {
    _fontSize = std::max(_style.minSize, _fontSize * kShrinkStep);
    BreakLines();
  }
}

void TextLayout::BreakLines() {
  const float room = _style.wrap ? _box.x / _fontSize : std::numeric_limits<float>::infinity();
  _lines.clear();
  float widest = 0;
  // The next line starts past the space or line break that ended this one, so neither is drawn,
  // and a break at the very end adds no line.
  for (size_t first = 0; first < _characters.size(); first = _lines.back().end + 1) {
    widest = std::max(widest, _lines.emplace_back(NextLine(first, room)).width);
  }
  const float baselines = static_cast<float>(LineCount() - 1) * _font->lineHeight;
  // From the top of the first line's capitals to the last baseline. Without lines `baselines` is
  // negative, hence the separate 0.
  const float height = _lines.empty() ? 0 : _font->capHeight + baselines * _style.lineSpacing;
  _extent = Vec2(widest, height) * _fontSize;
}

/// Ends at a line break or at the last space that fits; a single word is never split.
TextLayout::Line TextLayout::NextLine(size_t first, float room) const {
  Line line{first, first, 0};
  std::optional<Line> atSpace;
  for (; line.end < _characters.size() && _characters[line.end] != '\n'; ++line.end) {
    const char32_t character = _characters[line.end];
    // Copied before the space's advance is added, so a line broken here ends before the space and
    // its width leaves it out.
    if (character == ' ') atSpace = line;
    line.width += KerningBefore(line.end, first) + _font->GlyphOf(character).advance;
    if (line.width > room && atSpace) return *atSpace;
  }
  return line;
}

// Nothing comes before a line's first character, so letter spacing lies only between characters.
float TextLayout::KerningBefore(size_t index, size_t lineStart) const {
  if (index == lineStart) return 0;
  return _font->Kerning(_characters[index - 1], _characters[index]) + _style.letterSpacing;
}

void TextLayout::PlaceGlyphs() {
  _glyphs.clear();
  // Lines are measured from the capitals' top to the baseline, which is what the eye centres.
  const float top = _box.y - (_box.y - _extent.y) * ShareBefore(_style.verticalAlign);
  Vec2 pen(0, top - _font->capHeight * _fontSize);
  for (const Line& line : _lines) {
    // If the line is wider than the box the spare room is negative, and centred text sticks out
    // equally on both sides.
    pen.x = (_box.x - line.width * _fontSize) * ShareBefore(_style.align);
    for (size_t i = line.first; i < line.end; ++i) {
      const Font::Glyph& glyph = _font->GlyphOf(_characters[i]);
      pen.x += KerningBefore(i, line.first) * _fontSize;
      // Characters without a picture, such as a space, only move the pen.
      if (glyph.size.x > 0) _glyphs.push_back({&glyph, pen});
      pen.x += glyph.advance * _fontSize;
    }
    pen.y -= _font->lineHeight * _style.lineSpacing * _fontSize;
  }
}

DrawState TextLayout::State() const {
  static const Material material("Text");
  return {&material, _font ? _font->texture.get() : nullptr};
}

void TextLayout::AppendQuads(const Mat4& transform, Color tint, std::vector<Quad>& quads) const {
  if (_glyphs.empty()) return;
  // Whole layers in turn, so that no letter's ink covers its neighbour's face.
  const float shrink = _fontSize / _style.size;
  // Outline and drop shrink with the letters: at half the style's size they are halved.
  const float outline = _style.outline * shrink;
  // The ink takes on the alpha of the tint and of the text, so it fades along with the letters.
  const Color ink = _style.outlineColor * Color().WithAlpha(tint.a * _style.color.a);
  if (_style.drop != 0) AppendLayer(transform, ink, outline, _style.drop * shrink, quads);
  if (outline > 0) AppendLayer(transform, ink, outline, 0, quads);
  AppendLayer(transform, _style.color * tint, 0, 0, quads);
}

void TextLayout::AppendLayer(const Mat4& transform, Color color, float grow, float drop,
                             std::vector<Quad>& quads) const {
  const float fieldPerEm = kFieldAtEdge / _font->spread;
  // The field falls from 0.5 at a letter's edge to 0 at `spread`. With a spread of 0.1 em that is
  // 5 per em, so growing by 2 at size 50, or 0.04 em, lowers the threshold from 0.5 to 0.3.
  const Vec4 extra(kFieldAtEdge - grow / _fontSize * fieldPerEm, _font->atlasSize * fieldPerEm, 0);
  // The glyph's picture has room for the widest outline; what is not needed is not drawn.
  const float unused = std::max(0.f, _font->spread * 0.75f - grow / _fontSize);
  // The second part is negative because `min` is the picture's bottom, where v is larger.
  const Vec2 unusedUv = Vec2(unused, -unused) / _font->atlasSize;
  for (const auto& [glyph, pen] : _glyphs) {
    // Area and picture are trimmed by the same ems, so the glyph keeps its scale and place.
    const Vec2 corner = pen + (glyph->offset + unused) * _fontSize - Vec2(0, drop);
    const Rect area{corner, corner + (glyph->size - 2 * unused) * _fontSize};
    const Rect uv{glyph->uv.min + unusedUv, glyph->uv.max - unusedUv};
    quads.push_back(MakeQuad(transform, area, uv, color, extra));
  }
}
