/*
 * Runs whole bakes over small content folders and looks at what comes out: the index, the number
 * of files baked, the error texts and the bytes on disk. Each test has a fresh folder, but the
 * bakes within a test build on one another, so the order of writes, removals and bakes is part of
 * what is checked. Errors are read from the report, which a failing bake returns like any other.
 */
#include <map>

#include "bake_fixture.h"

namespace bake {
namespace {

// The folder stays in the path of the baked file but not in its name: `guns/Rifle.template.json`
// becomes `Rifle` of the kind `template`. With `z` before `a`, sorted keys would fail the test.
TEST_F(BakeTest, IndexesFilesByKindAndMinifiesJsonInOrder) {
  Write("guns/Rifle.template.json",
        "{\n  // The order of keys matters.\n  \"z\": 1, \"a\": [2]\n}");
  Write("Glow.glsl", "void main() {}\n");
  BakeCleanly();
  EXPECT_EQ(Index()["template"]["Rifle"]["file"], "guns/Rifle.template.json");
  EXPECT_EQ(Bytes("template", "Rifle"), R"({"z":1,"a":[2]})");
  EXPECT_EQ(Bytes("shader", "Glow"), "void main() {}\n");
}

TEST_F(BakeTest, RebakesOnlyWhatChangedAndRemovesWhatIsGone) {
  const auto paint = [&](const std::string& colour) {
    Write("art/paint.xml",
          R"(<style xmlns="http://www.w3.org/2000/svg">rect { fill: )" + colour + " }</style>");
  };
  paint("red");
  Write("guns/Box.svg",
        Svg(R"(<xi:include href="art/paint.xml"/><g id="a"><rect width="9" height="9"/></g>)"));
  Write("Menu.scene.json", "{}");
  // The drawing and the scene. The included style sheet does not count as a file of its own.
  EXPECT_EQ(BakeCleanly().baked, 2);
  EXPECT_EQ(BakeCleanly().baked, 0);

  paint("blue");
  // Only the style sheet has changed, so the drawing must be known to depend on it, while the
  // scene is left alone.
  EXPECT_EQ(BakeCleanly().baked, 1);
  // The layer starts at (8, 8) on its sheet, after the padding, so this pixel lies inside the 9 by
  // 9 rectangle.
  EXPECT_EQ(Texture("Box").At(10, 10).b, 255);

  remove(Out() / "guns/Box.png");
  // The source is unchanged here. The missing output alone must cause the bake.
  EXPECT_EQ(BakeCleanly().baked, 1);

  remove(Content() / "guns/Box.svg");
  BakeCleanly();
  EXPECT_FALSE(exists(Out() / "guns/Box.png"));
  // The drawing was the only source of textures, so the whole kind goes, not just its entry.
  EXPECT_FALSE(Index().contains("texture"));
}

TEST_F(BakeTest, ErrorsNameTheFileAndPlaceUntilTheyAreMended) {
  const struct {
    std::string file, text, expected;
  } cases[] = {
      {"A.scene.json", "{\n\"a\": }", "line 2"},
      {"A.scene.json", R"({"a": 1, "a": 2})", "\"a\" appears twice"},
      {"more/Good.scene.json", "{}", "also comes from Good.scene.json"},
      {"A.svg", Svg("<g id='a'>"), "line 2"},
      {"A.svg", Svg("<g/>"), "line 2: a layer needs an id"},
      {"A.svg", Svg("<g id='a'/>"), "layer a: it shows nothing"},
      {"A.svg", Svg("<defs><path id='a'/></defs><g id='a'/>"), "line 2: another element"},
      {"A.svg", Svg("<xi:include href='gone.xml'/>"), "line 2: gone.xml: cannot read"},
      {"A.svg", Svg("<xi:include href='A.svg'/>"), "circle"},
      {"A.svg", Svg("<g id='points'><circle id='p' transform='scale(2)'/></g>"), "no transform"},
      {"A.svg",
       Svg("<g id='body'><rect width='9' height='9'/></g>\n"
           "<g id='icon'><use href='#body'/>\n<use href='#trigger'/></g>"),
       R"(line 4: nothing has the id "trigger")"},
      {"A.svg",
       Svg("<g id='a' xmlns:xlink='http://www.w3.org/1999/xlink'><use xlink:href='#b'/></g>"),
       R"(the id "b")"},
      {"A.svg", Svg("<g id='a'><rect width='9' height='9' fill='url(#steel)'/></g>"),
       R"(the id "steel")"},
      {"A.svg", Svg("<g id='a'><rect width='9' height='9' style=\"filter: url('#soft')\"/></g>"),
       R"(the id "soft")"},
      {"A.svg",
       Svg("<style>rect { fill: url(#paint) }</style><g id='a'><rect width='9' height='9'/></g>"),
       R"(the id "paint")"},
      {"A.font.json", R"({"typeface": "Gone.ttf"})", "Gone.ttf"},
      {"A.sounds.json", R"({"S": {"voices": {"v": {"decy": 1}}}})", "S: voices: v: unknown key"},
      {"A.sounds.json", R"({"S": {"length": -1}})", "S: length: expected a number"},
      {"A.sounds.json", R"({"S": {"extends": "S"}})", "circle"},
      {"weapons/GunsScriptable.asset.json", R"({"_gunDetailsList": [{"_id": "SMG_3"}]})",
       R"(the entry "SMG_3" names the folder weapons/SMG_3, which is missing)"},
  };
  // Stays in place for all cases. The one in `more/` clashes with its name.
  Write("Good.scene.json", "{}");
  for (const auto& [file, text, expected] : cases) {
    SCOPED_TRACE(text);
    Write(file, text);
    // The second run must report the same error again, so a source that failed may not count as up
    // to date.
    for (int run = 0; run < 2; ++run) {
      const Report report = Bake(Content(), Out());
      // An assertion, because the lines after it read the first error.
      ASSERT_EQ(report.errors.size(), 1u);
      EXPECT_TRUE(report.errors[0].starts_with(file + ": ")) << report.errors[0];
      EXPECT_NE(report.errors[0].find(expected), std::string::npos) << report.errors[0];
    }
    // Each fault is tried alone. Taking the file away must also be enough to mend the content, as
    // the clean bake after the loop shows.
    remove(Content() / file);
  }
  BakeCleanly();
}

TEST_F(BakeTest, AFailedBakeLeavesTheBakedContentAsItWas) {
  // Takes in each regular file below the output folder, the index included, so a stray, missing or
  // altered file makes the maps differ.
  const auto bakedFiles = [&] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Out())) {
      if (entry.is_regular_file()) files[entry.path().string()] = ReadFile(entry.path());
    }
    return files;
  };
  const std::string recipe = R"({"Click": {"length": 0.1, "voices": {"v": {"decay": 0.05}}}})";
  Write("Menu.scene.json", "{}");
  Write("Gun.sounds.json", recipe);
  BakeCleanly();
  const std::map<std::string, std::string> baked = bakedFiles();

  const struct {
    std::string file, text;
  } faults[] = {
      {"Gun.sounds.json", "{"},  // before anything is baked
      {"Gun.sounds.json", R"({"Click": {"length": 0.1, "voices": {"v": {"decy": 1}}}})"},
      {"more/Menu.scene.json", "{}"},  // only once all is baked
  };
  for (const auto& [file, text] : faults) {
    SCOPED_TRACE(text);
    // A valid change goes along with each fault. A bake that wrote out its good part before
    // failing would change the baked menu.
    Write("Menu.scene.json", R"({"children": {}})");
    Write(file, text);
    EXPECT_FALSE(Bake(Content(), Out()).errors.empty());
    EXPECT_TRUE(bakedFiles() == baked);
    // Undoes whichever fault it was. Removing a file that does not exist is no error, so the
    // second line suits all three.
    Write("Gun.sounds.json", recipe);
    remove(Content() / "more/Menu.scene.json");
  }
  // The change to the menu has waited through three failed bakes and must still be seen as new.
  BakeCleanly();
  EXPECT_EQ(Bytes("scene", "Menu"), R"({"children":{}})");
}

TEST_F(BakeTest, GlyphsAreDistanceFieldsPlacedFromThePen) {
  Write("Main.font.json", R"({"typeface": "RobotoCondensed-Bold.ttf", "size": 32, "spread": 8,
                              "extraCharacters": "×"})");
  BakeCleanly();
  const Json font = Json::parse(Bytes("font", "Main"));
  // Glyphs are keyed by decimal code point: 215 is the "×" asked for as an extra, 32 the space, 73
  // the letter I. The kerning pair 65,86 is "AV", which moves closer together.
  EXPECT_TRUE(font["glyphs"].contains("215"));
  EXPECT_GT(font["glyphs"]["32"]["advance"], 0);
  EXPECT_LT(font["kerning"]["65,86"], 0);

  const Json& letterI = font["glyphs"]["73"];
  const Image field = Texture(font["texture"]).Cropped(RectOf(letterI));
  // The field reaches the spread below the baseline: -8 / 32 = -0.25 in units of the font size.
  // Its height likewise is the capital's plus the spread above and below.
  EXPECT_EQ(letterI["offset"][1], -0.25);
  EXPECT_NEAR(field.Height(), font["capHeight"].get<double>() * 32 + 2 * 8, 1);
  EXPECT_GT(field.At(field.Width() / 2, field.Height() / 2).a, 140);
  // The outline lies 8 pixels above the lower edge, and the centre of this pixel 3.5. A linear
  // fall from 127.5 on the outline to 0 at the edge gives 127.5 * 3.5 / 8 = 55.8.
  EXPECT_NEAR(field.At(field.Width() / 2, field.Height() - 4).a, 56, 2);
}

}  // namespace
}  // namespace bake
