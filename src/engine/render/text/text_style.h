#pragma once

#include <array>

#include "engine/render/text/font.h"

enum class TextAlign { Left, Center, Right };
inline auto EnumNames(TextAlign) { return std::array{"Left", "Center", "Right"}; }

enum class VerticalAlign { Top, Middle, Bottom };
inline auto EnumNames(VerticalAlign) { return std::array{"Top", "Middle", "Bottom"}; }

/// How a text looks. Lengths are pixels of the interface, or of a drawing.
struct TextStyle {
  /// Null for the default font.
  Asset<Font> font;
  float size = 48;
  /// Above 0, a text that overflows its box shrinks, down to this size.
  float minSize = 0;
  Color color;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  float lineSpacing = 1;
  /// In ems.
  float letterSpacing = 0;
  /// How far the ink reaches beyond the letters, and how much lower a copy of it lies.
  float outline = 0;
  float drop = 0;
  Color outlineColor{0.055f, 0.122f, 0.18f, 1};

  void Describe(Fields& fields);
  bool operator==(const TextStyle&) const = default;
};
