#pragma once

#include <unordered_map>

#include "engine/assets/texture.h"

/// A typeface baked as signed distance fields. All lengths are in ems.
class Font : public Resource {
 public:
  static constexpr const char* kKind = "font";

  struct Glyph {
    /// `min` is the picture's bottom left.
    Rect uv;
    /// From the pen to the picture's bottom left.
    Vec2 offset;
    Vec2 size;
    float advance = 0;
  };

  /// "Main", which stays loaded.
  static const Asset<Font>& Default();
  void Load(const FieldReader& source) override;

  /// A question mark stands in for a character that was not baked.
  const Glyph& GlyphOf(char32_t character) const;
  float Kerning(char32_t left, char32_t right) const;

  Asset<Texture> texture;
  Vec2 atlasSize;
  /// How far the field reaches beyond a glyph's edge.
  float spread = 0;
  float lineHeight = 0;
  float capHeight = 0;

 private:
  std::unordered_map<char32_t, Glyph> _glyphs;
  std::unordered_map<uint64_t, float> _kerning;
};
