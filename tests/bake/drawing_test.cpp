/*
 * Checks how SVG drawings become layers on texture sheets. Some tests bake a drawing and compare
 * its JSON and sheet with the source, others call the cutting, rasterising and packing steps
 * directly. Where a layer is cut tightly or into pieces, the reference is the same layer drawn
 * whole.
 */
#include "bake/drawing/rasteriser.h"
#include "bake/image/atlas.h"
#include "bake_fixture.h"

namespace bake {
namespace {

TEST_F(BakeTest, LayersAndMarkersArePlacedInWorldUnitsFromTheOrigin) {
  Write("Gun.svg", Svg(R"(
    <g id="body"><rect x="100" y="50" width="200" height="100" fill="#f00" opacity=".5"/></g>
    <g id="plate" data-sheet="ui" data-border="1 2 3 4">
      <rect x="110" y="60" width="20" height="20" fill="#fff"/>
    </g>
    <g id="points" opacity="0">
      <circle id="origin" cx="100" cy="200" r="4"/>
      <circle id="pivot-body" cx="150" cy="100" r="4"/>
      <rect id="frame-plate" x="100" y="50" width="40" height="60"/>
    </g>)",
                       R"(data-scale="1.5")"));
  BakeCleanly();
  const Json drawing = Json::parse(Bytes("drawing", "Gun"));
  // Positions count from the `origin` marker at (100, 200), with 100 drawing units to one world
  // unit and y pointing up. The body's centre (200, 100) thus becomes (1, 1), and its 200 by 100
  // units fill 300 by 150 pixels at scale 1.5. The plate takes its extent from `frame-plate`, 40
  // by 60, instead of its own 20 by 20 shape. Without a pivot marker the pivot is the centre.
  EXPECT_EQ(drawing["layers"], Json::parse(R"([
    {"name": "body", "texture": "Gun", "rect": [8, 8, 300, 150], "size": [2, 1], "center": [1, 1],
     "pivot": [0.5, 1], "border": [0, 0, 0, 0], "brightness": 0.2126},
    {"name": "plate", "texture": "Gun.ui", "rect": [8, 8, 60, 90], "size": [0.4, 0.6],
     "center": [0.2, 1.2], "pivot": [0.2, 1.2], "border": [0.01, 0.02, 0.03, 0.04],
     "brightness": 1}])"));
  EXPECT_EQ(drawing["markers"]["pivot-body"], Json::parse(R"({"center":[0.5,1],"size":[0,0]})"));

  const Image sheet = Texture("Gun");
  EXPECT_EQ(sheet.At(30, 30).r, 255) << "alpha is straight";
  // On the canvas the white plate covers this spot: it starts 10 units into the body, which is 15
  // pixels, so it would span 23 to 53 on the sheet.
  EXPECT_EQ(sheet.At(30, 30).g, 0) << "the layer is drawn alone";
  EXPECT_EQ(sheet.At(4, 30).a, 0);
  EXPECT_EQ(sheet.At(4, 30).r, 255) << "colour bleeds into the padding";
}

TEST_F(BakeTest, ThePiecesOfASparseLayerMakeUpItsPictureWithTrueBorders) {
  Write("Gun.svg", Svg(R"(<g id="body">
    <circle cx="403" cy="201" r="180" fill="none" stroke="#f00" stroke-width="21"/></g>)"));
  BakeCleanly();
  const Image whole = CutOut(ReadDrawing(Content(), "Gun.svg"), "body").image;
  const Image sheet = Texture("Gun");
  EXPECT_LT(sheet.Pixels().size(), whole.Pixels().size());

  // Only alphas are compared, since transparent pixels may differ in the colour that bled into
  // them.
  const auto alphas = [](const Image& image) {
    std::vector<int> values;
    for (const Pixel& pixel : image.Pixels()) values.push_back(pixel.a);
    return values;
  };
  Image joined(whole.Width(), whole.Height());
  const Json drawing = Json::parse(Bytes("drawing", "Gun"));
  for (const Json& piece : drawing["layers"][0].at("pieces")) {
    const PixelRect from = RectOf(piece);
    const PixelRect to{piece["at"][0], piece["at"][1], from.width, from.height};
    // The OR of the four has its low three bits clear only if each is a multiple of 8: 16 | 24 |
    // 40 | 4 is 60, and 60 % 8 is 4.
    EXPECT_EQ((from.x | from.y | to.x | to.y) % 8, 0)
        << "or its mipmaps differ from the next one's";
    // Grown by 8, both cuts take in the surroundings of the piece, so its padding on the sheet
    // must show what lies next to it in the layer.
    EXPECT_TRUE(alphas(sheet.Cropped(from.Grown(8))) == alphas(whole.Cropped(to.Grown(8))));
    joined.Paste(sheet.Cropped(from), to.x, to.y);
  }
  // Catches visible parts that no piece covers.
  EXPECT_TRUE(alphas(joined) == alphas(whole));
}

TEST_F(BakeTest, ATextureDrawingIsBakedWhole) {
  // The group has no id, which is an error in a drawing of layers. Here it is baked under an empty
  // name, and the texture keeps the full 800 by 400 canvas around the small rectangle.
  Write("Camo.svg", Svg(R"(<g><rect width="9" height="9"/></g>)", R"(data-texture="repeat")"));
  BakeCleanly();
  EXPECT_EQ(Index()["texture"]["Camo"]["repeat"], true);
  EXPECT_EQ(Texture("Camo").Bounds(), (PixelRect{0, 0, 800, 400}));
  EXPECT_EQ(Json::parse(Bytes("drawing", "Camo"))["layers"][0]["name"], "");
}

TEST_F(BakeTest, ALayerDrawnInItsNeighbourhoodLooksAsOnTheWholeCanvas) {
  // The noise depends on the position on the canvas, the 50% on its width, and the blur reaches
  // beyond the rectangle. Each would come out differently if the layer were drawn as a small
  // canvas of its own.
  Write("Gun.svg", Svg(R"(
    <filter id="worn">
      <feTurbulence baseFrequency=".05"/><feComposite in2="SourceAlpha" operator="in"/>
      <feGaussianBlur stdDeviation="3"/>
    </filter>
    <g id="body"><rect x="50%" y="200" width="120" height="90" filter='url(#worn)'/></g>)",
                       R"(data-scale="1.25")"));
  const Drawing drawing = ReadDrawing(Content(), "Gun.svg");
  const Cutout cutout = CutOut(drawing, "body");
  // The whole canvas at scale 1.25: 800 by 400 units are 1000 by 500 pixels.
  const Image whole = Rasterise(drawing, "body", {0, 0, 1000, 500}, drawing.scale);
  ASSERT_EQ(cutout.bounds, whole.VisibleBounds());
  const Image expected = whole.Cropped(cutout.bounds);
  for (std::size_t i = 0; i < expected.Pixels().size(); ++i) {
    ASSERT_NEAR(cutout.image.Pixels()[i].a, expected.Pixels()[i].a, 1);
  }
}

TEST(Atlas, SpillsOntoMorePages) {
  const Atlas atlas = PackAtlas({Image(2100, 2100), Image(2100, 2100), Image(50, 50)});
  // Two pages for three images, so the small one has to share a page with a large one.
  ASSERT_EQ(atlas.pages.size(), 2u);
  EXPECT_NE(atlas.places[0].page, atlas.places[1].page);
  for (const Atlas::Place& place : atlas.places) {
    // Clipping a rectangle to its page changes nothing if it lies wholly inside.
    EXPECT_EQ(place.rect.Within(atlas.pages[place.page].Bounds()), place.rect);
  }
}

}  // namespace
}  // namespace bake
