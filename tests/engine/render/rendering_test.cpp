/*
 * Composes frames from scenes and inspects their quads, draws and passes, without rendering
 * pixels. It covers drawing order, what may be skipped, how much is joined into one draw, and
 * which shaders reach the screen. Sprites carry a number in the red channel of their colour, so a
 * test can read the drawing order straight from the vertices. Each ComposeScreen reflects the
 * scene as it stands, so changes show without a step unless a component has to react first.
 */
#include "engine/render/rendering.h"

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/cover_view.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class RenderingTest : public EngineTest {
 protected:
  /// A sprite that `MarksDrawn` knows by its mark.
  GameObject& SpawnMarked(int mark, const char* placement, int order = 0) {
    // Doubled braces are literal ones for fmt. The mark becomes two hex digits of red, so it must
    // lie between 0 and 255.
    return Spawn(fmt::format(
        R"({{{}, "SpriteRenderer": {{"sprite": "Ui/coin", "color": "#{:02x}0000", "order": {}}}}})",
        placement, mark, order));
  }

  static std::vector<int> MarksDrawn() {
    std::vector<int> marks;
    // An untinted sprite is white and therefore appears as 255.
    for (const Quad& quad : Rendering::ComposeScreen().Quads()) marks.push_back(quad[0].color[0]);
    return marks;
  }

  static std::vector<std::string> ShadersOnScreen() {
    const Frame& frame = Rendering::ComposeScreen();
    std::vector<std::string> shaders;
    for (const Pass& pass : frame.Passes()) {
      // Passes into other targets are skipped, so the list holds what is drawn directly to the
      // screen.
      for (int i = 0; i < pass.drawCount && pass.target == kScreenTarget; ++i) {
        shaders.push_back(frame.Draws()[pass.firstDraw + i].state.material->Shader());
      }
    }
    return shaders;
  }
};

// Mark 5 is farthest away but comes last, since its order of 1 outranks distance. Marks 2 and 3
// share a depth, and 2 must return to its place before 3 after being switched off and on, or
// overlapping sprites would swap.
TEST_F(RenderingTest, SpritesGoFarToNearInOneDrawAndTiesKeepTheirOrder) {
  Camera& camera = *Spawn(R"({"position": [0, 0, -10], "Camera": {}})").GetComponent<Camera>();
  SpawnMarked(5, R"("position": [0, 0, 9])", 1);
  SpawnMarked(4, R"("position": [0, 0, -1], "layer": "Gun")");
  GameObject& toggled = SpawnMarked(2, R"("position": [0, 0, 0])");
  SpawnMarked(3, R"("position": [0, 0, 0])");
  SpawnMarked(1, R"("position": [0, 0, 1])");
  toggled.SetActive(false);
  EXPECT_THAT(MarksDrawn(), ElementsAre(1, 3, 4, 5));
  toggled.SetActive(true);
  EXPECT_THAT(MarksDrawn(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(Rendering::ComposeScreen().Draws().size(), 1u);

  // Only mark 4 is on the Gun layer.
  camera.SetCullingMask(Layers::Mask({"Gun"}));
  EXPECT_THAT(MarksDrawn(), ElementsAre(4));
}

// The wall at z 0 hides marks 1 and 2 behind it but not 3 in front. Mark 2 is scaled to 100 and
// covers the view as well, yet without an opaque material it must not hide mark 1, as the second
// check shows.
TEST_F(RenderingTest, OnlyAnOpaqueSpriteThatFillsTheViewHidesWhatIsBehindIt) {
  Spawn(R"({"position": [0, 0, -10], "Camera": {}})");
  SpawnMarked(1, R"("position": [0, 0, 2])");
  SpawnMarked(2, R"("position": [0, 0, 1], "scale": 100)");
  SpawnMarked(3, R"("position": [0, 0, -1])");
  GameObject& wall = Spawn(R"({"SpriteRenderer": {"sprite": "Backdrop", "material": "Backdrop"}})");
  wall.GetTransform().SetLocalScale(Vec3(2));
  EXPECT_THAT(MarksDrawn(), ElementsAre(255, 3));
  // Pushed aside, the wall no longer fills the view, so what lies behind it has to be drawn again.
  wall.GetTransform().SetPosition({20, 0, 0});
  EXPECT_THAT(MarksDrawn(), ElementsAre(1, 2, 255, 3));
}

// Along the view, mark 2 is about 9.9 away and mark 1 about 7.9, so sorting by depth would draw 2
// first. Its height of 0.02 against 0.01 puts it on top instead.
TEST_F(RenderingTest, ACameraThatLooksDownSortsByHeightAlone) {
  Spawn(R"({"position": [0, 8, -4], "rotation": [60, 0, 0], "Camera": {"orthographic": false}})");
  SpawnMarked(2, R"("position": [0, 0.02, 2])");
  SpawnMarked(1, R"("position": [0, 0.01, -2])");
  EXPECT_THAT(MarksDrawn(), ElementsAre(1, 2));
}

TEST_F(RenderingTest, ASpriteKeepsItsPlaceInTheDrawingWhereverItGoes) {
  Spawn(R"({"position": [0, 0, -10], "Camera": {}})");
  GameObject& gun = Spawn(R"({"drawing": "RIFLE_1", "children": {"piece": {"art": "magazine"}}})");
  // Copied out, because the frame is composed again below. The gun is still in its original pose
  // here, so this is also the place within the drawing.
  const Vec2 drawnAt = Rendering::ComposeScreen().Quads().at(0)[2].position;
  gun.Find("piece")->GetTransform().SetPose({3, 3, 0}, FromEuler({0, 0, 40}));
  // The extra vertex data must still hold the original place although the piece has been moved and
  // turned.
  EXPECT_LT(glm::distance(Vec2(Rendering::ComposeScreen().Quads().at(0)[2].extra), drawnAt), 1e-4);
}

TEST_F(RenderingTest, OneShadowLiesBehindItsCastersAndThePostEffectOnlyRunsWhenOn) {
  Scenes::Load("FlatGallery");
  const auto shaders = ShadersOnScreen();
  ASSERT_GT(shaders.size(), 3u);
  // The background comes first, then the shadow, then sprites over it.
  EXPECT_THAT(std::vector(shaders.begin(), shaders.begin() + 3),
              ElementsAre("Sprite", "Shadow", "Sprite"));
  EXPECT_THAT(shaders, testing::Contains("Shadow").Times(1));

  Scenes::FindAll<PostProcessVolume>().at(0)->SetChromaticAberration(0.5f);
  // With the effect on, the scene goes to another target, and the effect's own draw is the only
  // one left on the screen.
  EXPECT_THAT(ShadersOnScreen(), ElementsAre("ChromaticAberration"));
}

TEST_F(RenderingTest, MoreMeshesCostNoMoreDraws) {
  Scenes::Load("MeshGallery");
  const size_t draws = Rendering::ComposeScreen().Draws().size();
  const size_t instances = Rendering::ComposeScreen().Instances().size();
  for (MeshRenderer* mesh : Scenes::FindAll<MeshRenderer>()) {
    // A different colour travels with the instance, so it must not split the draw. Each mesh gets
    // one copy, which doubles the instances.
    Instantiate(*mesh)->SetColor({1, 0, 1, 1});
  }
  EXPECT_EQ(Rendering::ComposeScreen().Draws().size(), draws);
  EXPECT_EQ(Rendering::ComposeScreen().Instances().size(), 2 * instances);
}

TEST_F(RenderingTest, TheBackdropJustCoversAnyScreen) {
  Scenes::Load("FlatGallery");
  // Moves the camera away from its place in the scene, so the backdrop has to follow the view and
  // not just its size.
  Camera::Main()->GetTransform().SetPosition({3, 1, -30});
  const SpriteRenderer& backdrop = *Scenes::FindAll<CoverView>()[0]->GetComponent<SpriteRenderer>();
  for (const Vec2Int& size : {Vec2Int(1024, 768), Vec2Int(3000, 1000)}) {
    Screen::Resize(size.x, size.y);
    // Gives CoverView a frame to fit the backdrop to the new size.
    Step();
    const Vec3 corner =
        backdrop.GetTransform().TransformPoint({backdrop.GetSprite()->Bounds().max, 0});
    const Vec3 inView = Camera::Main()->WorldToViewportPoint(corner);
    // The upper right corner of the view is (1, 1). The tighter axis must reach 1 exactly, while
    // the other may go beyond it, so the picture covers the screen without being larger than
    // needed.
    EXPECT_NEAR(std::min(inView.x, inView.y), 1, 1e-4);
  }
}

}  // namespace
