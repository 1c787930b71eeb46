/*
 * Checks the foundation's shared components: a manager that survives scene loads, initialisation
 * by routine, saved poses, positioning by events, and small helpers that follow, spin and count
 * frames. Most tests spawn a hierarchy from JSON, change or step it, and read the outcome from its
 * components or from the preferences.
 */
#include "engine/preferences/preferences.h"
#include "engine/routines/waits.h"
#include "engine/ui/text.h"
#include "foundation/assets/pre_load_objects.h"
#include "foundation/bases/i_mono_behaviour.h"
#include "foundation/coins/resource_manager.h"
#include "support/engine_test.h"

namespace {

using BasesTest = EngineTest;

class Slow : public IMonoBehaviour {
  // Takes a frame to finish, which leaves a gap between starting and completing for the test to
  // interrupt.
  Routine OnInitEnumerator() override { co_await NextFrame(); }
};

TEST_F(BasesTest, ThePreloadedManagerWinsAndSurvivesLoadsUntilItIsDestroyed) {
  // The null entry has to be passed over without stopping the entry after it.
  AddContent("asset", "PreLoadObjects", R"({"_objects": [null, "ResourceManager"]})");
  Zentar::Essentials::Infos::PreLoadObjects::Create();
  const Ref<ResourceManager> first = ResourceManager::Instance();
  const Ref<GameObject> duplicate = &GameObject::Create("duplicate");
  // A second manager takes its whole game object down with it, within this very call.
  duplicate->AddComponent<ResourceManager>();
  EXPECT_FALSE(duplicate);
  Scenes::Load("Empty");
  ASSERT_TRUE(first);
  EXPECT_EQ(ResourceManager::Instance(), first);

  // With the survivor gone, a newly spawned manager must be accepted and not treated as another
  // duplicate.
  Destroy(&first->GetGameObject());
  Spawn(R"({"ResourceManager": {}})");
  EXPECT_TRUE(ResourceManager::Initialized());
}

TEST_F(BasesTest, InitialisationCountsOnlyOnceItsRoutineHasEnded) {
  Slow& slow = Spawn("{}").AddComponent<Slow>();
  slow.Init();
  slow.GetGameObject().SetActive(false);
  // One frame would be enough for an active object; an inactive one gets no further however many
  // pass.
  Step(2);
  EXPECT_FALSE(slow.Initialized());
  slow.GetGameObject().SetActive(true);
  // Initialisation that was begun but broken off counts as not done, so this call must still lead
  // to completion.
  InitializableExtensions::InitIfNotAlready(slow);
  Step();
  EXPECT_TRUE(slow.Initialized());
}

TEST_F(BasesTest, APersistantTransformLeavesItsPosesBehind) {
  GameObject& object = Spawn(
      R"({"ScenePersistantTransform": {}, "children": {"a": {"position": [7, 0, 0]}, "b": {"active": false, "position": [8, 0, 0]}}})");
  // Built before the object is destroyed, because the key contains the instance id of its
  // component.
  const std::string key =
      "Save_" + std::to_string(object.GetComponent<Game::MonoBehaviour>()->InstanceId());
  Destroy(&object);
  Step();
  // Destroying the object is what stores the poses. The active child's 7 is in the text, the
  // inactive child's 8 is not.
  EXPECT_THAT(Preferences::GetString(key), testing::HasSubstr(R"("position":{"x":7)"));
  EXPECT_THAT(Preferences::GetString(key), testing::Not(testing::HasSubstr(R"("x":8)")));
}

TEST_F(BasesTest, APositionerGoesWhereTheLastEnabledEmitterSays) {
  GameObject& root = Spawn(R"({"children": {
    "left": {"position": [-1, 0, 0], "VortaEventEmitter": {}, "active": false},
    "right": {"position": [1, 0, 0], "VortaEventEmitter": {}},
    "marker": {"PositionerDependObject": {"eventEmitterGoAndTargets": [
      {"eventEmitter": "left", "targetTransform": "left"},
      {"eventEmitter": "right", "targetTransform": "right"}]}}}})");
  const Transform& marker = root.Find("marker")->GetTransform();
  // The left emitter comes first in the list but is inactive, so the right one decides. Enabling
  // the left one later makes it the latest, and the marker moves without a step.
  EXPECT_EQ(marker.Position().x, 1);
  root.Find("left")->SetActive(true);
  EXPECT_EQ(marker.Position().x, -1);
}

TEST_F(BasesTest, SmallHelpersFollowSpinAndCount) {
  GameObject& root = Spawn(R"({"extends": "Screen", "children": {
    "spinner": {"position": [1, 2, 3], "UpdateRotation": {"speed": 15}},
    "follower": {"Follower": {"_targetTransform": "spinner", "_offset": [1, 0, 0]}},
    "fps": {"extends": "Label", "FPSCounterNew": {"fpsText": "."}}}})");
  Step(60, 1.f / 30);
  const Transform& spinner = root.Find("spinner")->GetTransform();
  const Transform& follower = root.Find("follower")->GetTransform();
  // Sixty frames of 1/30 s make 2 s, and 15 degrees a second turn the spinner by -30 degrees,
  // which reads as 330.
  EXPECT_NEAR(spinner.LocalEulerAngles().z, 330, 0.01f);
  // The offset stays 1 along x although the target has turned: the follower takes over position
  // but no rotation.
  EXPECT_NEAR(follower.Position().x - spinner.Position().x, 1, 0.01f);
  EXPECT_EQ(follower.LocalEulerAngles().z, 0);
  EXPECT_EQ(root.GetComponentInChildren<Text>()->GetText(), "FPS : 30");
}

}  // namespace
