#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/device/frame.h"
#include "engine/render/text/text_style.h"

/// A text set into a box, kept until the text, its style or the box changes.
class TextLayout {
 public:
  /// `box` is in the units of the style's size. Without a font the text is set in the default one.
  void Set(std::string_view text, const TextStyle& style, Vec2 box);

  /// The width of the longest line and the height of all lines.
  Vec2 Extent() const { return _extent; }
  /// The style's size, or less if the text had to shrink.
  float FontSize() const { return _fontSize; }
  int LineCount() const { return static_cast<int>(_lines.size()); }

  DrawState State() const;
  /// `transform` places the box, whose origin is its bottom left.
  void AppendQuads(const Mat4& transform, Color tint, std::vector<Quad>& quads) const;

 private:
  /// A run of `_characters`, and its width in ems.
  struct Line {
    size_t first, end;
    float width;
  };
  struct PlacedGlyph {
    const Font::Glyph* glyph;
    Vec2 pen;
  };

  void Fit();
  void BreakLines();
  Line NextLine(size_t first, float room) const;
  float KerningBefore(size_t index, size_t lineStart) const;
  void PlaceGlyphs();
  void AppendLayer(const Mat4& transform, Color color, float grow, float drop,
                   std::vector<Quad>& quads) const;

  std::string _text;
  TextStyle _style;
  Vec2 _box{0};

  Asset<Font> _font;
  float _fontSize = 0;
  Vec2 _extent{0};
  std::u32string _characters;
  std::vector<Line> _lines;
  std::vector<PlacedGlyph> _glyphs;
};
