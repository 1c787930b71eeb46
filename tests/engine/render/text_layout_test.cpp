/*
 * Lays out short texts in a box of 200 by 200 and checks line counts, glyph quads, font size and
 * position. Layout and QuadsOf build the layout and its vertices without drawing. The letter H
 * serves as the measure because it fills the height of a capital.
 */
#include "engine/render/text/text_layout.h"

#include "support/engine_test.h"

namespace {

using TextLayoutTest = EngineTest;

TextLayout Layout(std::string_view text, const TextStyle& style, Vec2 box = {200, 200}) {
  TextLayout layout;
  layout.Set(text, style, box);
  return layout;
}

std::vector<Quad> QuadsOf(const TextLayout& layout) {
  std::vector<Quad> quads;
  // The identity matrix leaves the quads in the coordinates of the box, whose origin is at the
  // bottom left.
  layout.AppendQuads(Mat4(1), Color(), quads);
  return quads;
}

// Spaces produce no quads, so three words of four letters give 12. A single word wider than the
// box stays on one line even with wrapping on, and an empty line still counts. Outline and drop
// each add another quad per letter, which makes 6 for two letters.
TEST_F(TextLayoutTest, BreaksIntoLinesAndGlyphs) {
  const struct {
    const char* text;
    TextStyle style;
    int lines;
    size_t quads;
  } cases[] = {
      {"", {}, 0, 0},
      {"HHHH HHHH HHHH", {}, 1, 12},
      {"HHHH HHHH HHHH", {.wrap = true}, 3, 12},
      {"HHHHHHHHHHHH", {.wrap = true}, 1, 12},
      {"H\n\nH", {}, 3, 2},
      {"2×3…語", {}, 1, 5},
      {"HH", {.outline = 3, .drop = 3}, 1, 6},
  };
  for (const auto& test : cases) {
    const TextLayout layout = Layout(test.text, test.style);
    EXPECT_EQ(layout.LineCount(), test.lines) << test.text;
    EXPECT_EQ(QuadsOf(layout).size(), test.quads) << test.text;
  }
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
  // A text that fits keeps the default size of 48, however low the minimum is.
  EXPECT_EQ(Layout("HH", {.minSize = 10}).FontSize(), 48);
  // The lower bound shows that the text shrinks no further than the width of 200 demands.
  EXPECT_THAT(Layout("HHHHHHHHHHHH", {.minSize = 10}).Extent().x,
              testing::AllOf(testing::Gt(190), testing::Le(200)));
  // The minimum wins over fitting the box.
  EXPECT_EQ(Layout("HHHHHHHHHHHH", {.minSize = 40}).FontSize(), 40);
}

// In the left bottom case the letter touches both edges, so its centre lies half its extent from
// the origin; right and top mirror that from 200.
TEST_F(TextLayoutTest, AlignsCapitalsInTheBox) {
  const Vec2 half = Layout("H", {}).Extent() / 2.f;
  const std::pair<TextStyle, Vec2> cases[] = {
      {{}, {100, 100}},
      {{.align = TextAlign::Left, .verticalAlign = VerticalAlign::Bottom}, half},
      {{.align = TextAlign::Right, .verticalAlign = VerticalAlign::Top}, 200.f - half},
  };
  for (const auto& [style, center] : cases) {
    const Quad quad = QuadsOf(Layout("H", style)).at(0);
    // Vertices 0 and 2 are opposite corners, so their mean is the centre of the glyph.
    EXPECT_LT(glm::distance(Vec2(quad[0].position + quad[2].position) / 2.f, center), 1);
  }
}

}  // namespace
