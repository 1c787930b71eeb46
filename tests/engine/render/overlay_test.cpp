/*
 * Paints sprites, text and nine-slices into the overlay and inspects the composed frame instead of
 * pixels. Paint installs a painter and composes at once, so a test can look at the resulting draws
 * and quads directly.
 */
#include "engine/render/overlay.h"

#include "engine/render/rendering.h"
#include "support/engine_test.h"

namespace {

class OverlayTest : public EngineTest {
 protected:
  const Frame& Paint(std::function<void(Overlay&)> paint) {
    Rendering::SetOverlayPainter(std::move(paint));
    // The painter runs in here, while the locals that the tests capture by reference still exist.
    return Rendering::ComposeScreen();
  }

  Asset<Sprite> panel = Resources::Get<Sprite>("Ui/panel");
};

TEST_F(OverlayTest, JoinsDrawsOnlyWhereNothingLiesBetween) {
  TextLayout label;
  label.Set("OK", {}, {100, 100});
  // At a spacing of 100 the panels merely touch, so all panels share one draw and all labels
  // another. At 10 each panel overlaps the label before it; joining would change what covers what,
  // so the six stay apart.
  for (const auto& [spacing, draws] : {std::pair{100.f, 2u}, {10.f, 6u}}) {
    const Frame& frame = Paint([&, spacing = spacing](Overlay& overlay) {
      for (const float x : {0.f, spacing, 2 * spacing}) {
        overlay.AddSprite(*panel, {{x, 0}, {x + 100, 100}}, Color());
        overlay.AddText(label, {x, 0}, Color());
      }
    });
    ASSERT_EQ(frame.Draws().size(), draws);
    EXPECT_EQ(frame.Draws().back().state, label.State());
  }
}

TEST_F(OverlayTest, NineSliceKeepsItsCornersUntilTheyNoLongerFit) {
  const auto cornerAndCount = [&](Vec2 size) {
    const Frame& frame = Paint([&](Overlay& overlay) {
      overlay.AddNineSlice(*panel, {{0, 0}, size}, {}, 100);
    });
    // Vertex 2 of the first quad is the inner corner of that corner piece, so its position gives
    // the size the border was drawn at.
    return std::pair(Vec2(frame.Quads().at(0)[2].position), frame.Quads().size());
  };
  const Vec4 border = panel->Border() * 100.f;
  EXPECT_EQ(cornerAndCount({500, 400}), std::pair(Vec2(border.x, border.w), size_t{9}));
  // At a width of 40 the left and right borders shrink in proportion to share it, instead of
  // overlapping.
  EXPECT_NEAR(cornerAndCount({40, 400}).first.x, 40 * border.x / (border.x + border.z), 1e-3);
}

}  // namespace
