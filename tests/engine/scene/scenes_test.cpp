/*
 * Checks which root objects remain after single, additive and failed scene loads, and that work
 * posted from another thread runs on the thread that steps the engine. The fixture adds two small
 * scenes as content for the loads.
 */
#include "engine/scene/scenes.h"

#include <thread>

#include "engine/main_thread.h"
#include "probe.h"

using testing::ElementsAre;

class SceneLoading : public ProbeTest {
 protected:
  SceneLoading() {
    AddContent("scene", "A", R"({"children": {"a": {"Probe": {}}, "kept": {}}})");
    AddContent("scene", "B", R"({"children": {"b": {"Probe": {"friend": "c"}}, "c": {}}})");
  }

  // An object kept across loads belongs to no scene and is listed with an empty scene name, as
  // ":kept".
  static std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const GameObject* root : Scenes::Roots())
      names.push_back(root->SceneName() + ":" + root->Name());
    return names;
  }
};

TEST_F(SceneLoading, ASingleLoadEndsTheOldSceneFirstAndSparesWhatIsKept) {
  Scenes::Load("A");
  // Roots follow the order in the scene's JSON, so the last one is "kept".
  Scenes::Roots().back()->KeepAcrossLoads();
  TakeTrace();
  Scenes::Load("B");
  EXPECT_THAT(TakeTrace(), ElementsAre("a.Disable", "a.Destroy", "b.Create", "b.Enable"));
  EXPECT_THAT(RootNames(), ElementsAre(":kept", "B:b", "B:c"));
}

TEST_F(SceneLoading, AHeldLoadStopsAtNineTenthsAndHoldsUpThoseBehindIt) {
  const auto first = Scenes::LoadAsync("A");
  const auto second = Scenes::LoadAsync("B", LoadSceneMode::Additive);
  first->allowSceneActivation = false;
  Step(10);
  EXPECT_EQ(first->progress, 0.9f);
  // The second load isn't held itself but waits its turn, so neither scene has any objects yet.
  EXPECT_FALSE(first->isDone || second->isDone);
  EXPECT_THAT(RootNames(), ElementsAre());

  first->allowSceneActivation = true;
  Step(10);
  EXPECT_TRUE(first->isDone && second->isDone);
  EXPECT_THAT(RootNames(), ElementsAre("A:a", "A:kept", "B:b", "B:c"));
}

TEST_F(SceneLoading, AFailedLoadLeavesTheLoadedScenesAlone) {
  Scenes::Load("A");
  EXPECT_THROW(Scenes::Load("../Nowhere"), ContentError);
  // Where the direct load throws, this one reports an error and still becomes done, so code that
  // waits for it isn't left hanging.
  const auto operation = Scenes::LoadAsync("Nowhere");
  Step(2);
  EXPECT_TRUE(operation->isDone);
  EXPECT_THAT(TakeErrors(), ElementsAre("no scene is named \"Nowhere\""));
  EXPECT_THAT(RootNames(), ElementsAre("A:a", "A:kept"));
}

TEST_F(EngineTest, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
  std::thread::id ranOn;
  // Joining makes sure that the work is queued before the step. Until the work runs, ranOn is the
  // default id, which equals that of no running thread.
  std::thread([&] { MainThread::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
  Step();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}
