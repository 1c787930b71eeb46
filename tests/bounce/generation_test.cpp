/*
 * Checks the levels that the generator makes, stores and reads back. Generated levels are tested
 * for spacing and for whether each target can be hit, over several seeds. Stored layouts are fed
 * in as text, both sound and damaged, and the scene is compared with what the generator then holds
 * for the level.
 */
#include <set>

#include "engine/random.h"
#include "support/bounce_test.h"

namespace Game::Bounce {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class GenerationTest : public BounceTest {
 protected:
  static LevelGenerator& Generator() { return *Scenes::FindAll<LevelGenerator>().at(0); }

  static void ExpectWellSpaced() {
    const auto objects = Scenes::FindAll<SceneObject>();
    for (const SceneObject* object : objects) {
      const Vec3 place = object->GetTransform().Position();
      EXPECT_GE(place.x, Level().GetEnvironment()->WorldMinX() - 0.55f);
      EXPECT_FALSE(Physics::OverlapsSphere(place, 0.2f, Layers::Mask({"Default"})));
      for (const SceneObject* other : objects) {
        // Stops at the object itself, so each pair is measured once, against the objects earlier
        // in the list. The limit is a hair under 0.5 to allow for rounding.
        if (other == object) break;
        EXPECT_GE(glm::distance(place, other->GetTransform().Position()), 0.4999f);
      }
    }
  }
};

class SeededGenerationTest : public GenerationTest, public testing::WithParamInterface<int> {};

TEST_P(SeededGenerationTest, EveryLevelIsWellSpacedAndCanBeCleared) {
  player.Launch("Bounce");
  // Seeded after the launch, so random draws made while launching do not shift the levels.
  Random::Seed(GetParam());
  std::set<std::string> arenas;
  for (int level = 1; level <= 100; ++level) {
    LoadLevel(level);
    SCOPED_TRACE(fmt::format("level {} in {}", level, Level().GetEnvironment()->Id()));
    arenas.insert(Level().GetEnvironment()->Id());
    ExpectWellSpaced();
    std::set<SceneObject*> reached;
    // Joins what all the possible shots break. Each target must be within reach of some shot, not
    // all of them within reach of one.
    for (const auto& shot : AllShots()) reached.insert(shot.second.begin(), shot.second.end());
    EXPECT_EQ(reached.size(), Scenes::FindAll<Target>().size());
    // The limit of four targets applies to the first level alone.
    EXPECT_TRUE(level > 1 || reached.size() <= 4);
  }
  // Looks at level 100, which is still loaded after the loop.
  EXPECT_GE(Scenes::FindAll<SceneObject>().size(), 18u);
  EXPECT_GE(arenas.size(), 5u);
}

// The end of the range is exclusive: seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededGenerationTest, testing::Range(1, 5));

TEST_F(GenerationTest, AStoredLayoutIsReadAndWrittenInItsFixedFormat) {
  // The backslashes belong to the text: a reward's details are a JSON string inside the JSON of
  // the layout.
  const std::string layout = Layout({
      Stored("Target", 0, 0, 1, R"({\"bulletCount\":2})"),
      Stored("Target", 1, 0, 2, R"({\"value\":7})"),
      Stored("Target", 2, 0, 3, R"({\"lengthExtension\":4.5,\"bounceExtension\":1})"),
      Stored("Target", 3, 0, 4, R"({\"bounce\":3})"),
      Stored("Enemy", 2, 1.5),
  });
  LoadLayout(layout);
  EXPECT_THAT(Scenes::FindAll<DestructableEnemy>(), SizeIs(1));
  std::vector<std::string> labels;
  for (const WorldText* text : Scenes::FindAll<WorldText>()) labels.push_back(text->Text());
  EXPECT_THAT(labels, testing::ElementsAre("+2 Bullets", "+7$", "Shooting Assist", "+3 Bounces"));
  // Compared as text, so the order of fields and the form of numbers such as 4.5 have to survive
  // as well.
  EXPECT_EQ(ToJson(LevelSaveData::From(Generator().GetSavedLevel(1))), layout);
}

TEST_F(GenerationTest, ALayoutThatCannotBePlayedIsMadeAnew) {
  // In turn: JSON cut short, JSON of the wrong type, an unknown arena, an unknown object, an
  // unknown kind of reward, details that are no JSON, no target, a target far outside, and a
  // bullet count at the limit of an int.
  for (const std::string& broken : {
           std::string("{\"level\":1,\"saveD"),
           std::string("[]"),
           Layout({Stored("Target", 1)}, "demolished"),
           Layout({Stored("Target", 1), Stored("Ghost", 2)}),
           Layout({Stored("Target", 1, 0, 9, "{}")}),
           Layout({Stored("Target", 1, 0, 2, "coins")}),
           Layout({Stored("Enemy", 1)}),
           Layout({Stored("Target", 1), Stored("Target", 50)}),
           Layout({Stored("Target", 1, 0, 1, R"({\"bulletCount\":2147483647})")}),
       }) {
    SCOPED_TRACE(broken);
    LoadLayout(broken);
    // One warning for each damaged layout, naming the level.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("level 1")));
    EXPECT_THAT(Scenes::FindAll<Environment>(), SizeIs(1));
    const LevelInfo stored = Generator().GetSavedLevel(1);
    EXPECT_TRUE(stored.HasTarget());
    // The new layout must have replaced the broken one in the store too, and match what stands in
    // the scene.
    EXPECT_THAT(Scenes::FindAll<SceneObject>(), SizeIs(stored.sceneObjectInfos.size()));
  }
}

TEST_F(GenerationTest, ALayoutWithoutATargetIsNeverStored) {
  LoadLevel(1);
  // One object a level, and as often an enemy as not.
  auto& generator = *Spawn(R"({"Bounce.LevelGenerator": {
    "_envPoint": ".", "_gunPoint": "gun", "_placementSettings": {"countMinAndMax": [1, 1]},
    "_sceneObjectAndProbabilities": [
      {"sceneObject": "Target", "probability": 1}, {"sceneObject": "BombEnemy", "probability": 1}],
    "_environmentAndProbabilities": [{"environment": "YardArena", "probability": 1}]},
    "position": [0, 5, 0], "children": {"gun": {"position": [-3, 0.3, 0]}}})")
                         .GetComponent<LevelGenerator>();
  // If a level were stored as first drawn, all eight would have a target by luck in one run of
  // 256.
  for (int level = 2; level < 10; ++level) {
    generator.StartRoutine(generator.GenerateLevel(level));
    player.Wait(2.5);
    EXPECT_TRUE(generator.GetSavedLevel(level).HasTarget());
  }
}

TEST_F(GenerationTest, ThePlacementTestReplacesWhatItDrew) {
  LoadLayout(Layout({Stored("Target", 3)}));
  // The object with the placement test starts switched off, so the search has to include inactive
  // ones. It is reached as the parent of a line.
  Scenes::FindAll<LineRenderer>(Inactive::Include)
      .at(0)
      ->GetTransform()
      .Parent()
      ->GetGameObject()
      .SetActive(true);
  // Draws twice. The counts below have to be those of a single drawing, so the second must clear
  // away the first.
  Run("key G\n wait 0.5\n key G\n wait 0.5");
  EXPECT_THAT(Scenes::FindAll<Target>().size(), testing::AllOf(testing::Gt(5u), testing::Le(11u)));
  EXPECT_THAT(Scenes::FindAll<LineRenderer>().size(), testing::AnyOf(3u, 4u));
}

}  // namespace
}  // namespace Game::Bounce
