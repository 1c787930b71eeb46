#include <algorithm>

#include "engine/game_time.h"
#include "foundation/panels/panel.h"
#include "shell/loading_screens/screen_manager.h"
#include "shell/scenes/addictive_scene_manager.h"
#include "shell/scenes/scene_loader.h"
#include "support/engine_test.h"

namespace {

using ScenesTest = EngineTest;

struct RecordingPanel : Core::Panel, SceneLoader::ISceneLoaderListener {
  void SetUp(bool, const std::string&) override {
    reports.clear();
    finished = false;
  }
  void UpdateProgress(float progress) override { reports.push_back(progress); }
  void OnFinished(bool) override { finished = true; }

  std::vector<float> reports;
  bool finished = false;
};

TEST_F(ScenesTest, ProgressOnlyRisesToOneWheneverTheDataIsReady) {
  GameObject& ui = Spawn(R"({"SceneLoader": {}})");
  const RecordingPanel& panel = ui.AddComponent<RecordingPanel>();
  ui.AddComponent<Core::UIManager>();
  // The data takes a few frames, so one of these makes it ready exactly at the minimum time.
  constexpr float kExactFrame = 1.f / 64;
  Step(1, kExactFrame);
  for (const int frames : {0, 1, 2, 3, 4, 400}) {
    SCOPED_TRACE(frames);
    SceneLoader::LoadScene("Empty", LoadSceneMode::Additive,
                           {.appOpenAds = true, .minTime = frames * kExactFrame});
    Step(90, kExactFrame);
    ASSERT_TRUE(panel.finished);
    EXPECT_THAT(panel.reports, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(1))));
    EXPECT_TRUE(std::is_sorted(panel.reports.begin(), panel.reports.end()));
    EXPECT_GE(panel.reports.rbegin()[1], 0.15f) << "the lowest cap";
    EXPECT_EQ(panel.reports.back(), 1);
  }
}

/// A scene that goes on showing until the test says otherwise.
struct SlowScene : Component, IAddictiveScene {
  void Show() override { showing = true; }
  void Hide() override {}
  std::string Id() const override { return GetGameObject().Name(); }
  bool Showing() const override { return showing; }
  void SetInteractable(bool value) override { interactable = value; }

  bool showing = false;
  bool interactable = false;
};

TEST_F(ScenesTest, ASceneAnswersOnlyOnceTheOtherHasHidden) {
  auto& manager = Spawn("{}").AddComponent<AddictiveSceneManager>();
  auto& first = GameObject::Create("first").AddComponent<SlowScene>();
  auto& second = GameObject::Create("second").AddComponent<SlowScene>();
  manager.Register(&first);
  manager.Register(&second);
  manager.Show("first");
  manager.Show("unknown");
  EXPECT_TRUE(first.interactable);
  manager.Show("second");
  Step(3);
  EXPECT_FALSE(first.interactable || second.interactable);
  first.showing = false;
  Step();
  EXPECT_TRUE(second.interactable);
}

TEST_F(ScenesTest, TheStandAloneLoaderOutlivesItsSceneAndHoldsTheTarget) {
  AddContent("scene", "LoadingScreen", R"({"children": {"cover": {"LoadingSceneManager": {}}}})");
  AddContent("scene", "Boot", R"({"children": {"target": {"AutoRotation": {}}}})");
  Spawn(R"({"ScreenManager": {}})").GetComponent<ScreenManager>()->GoLoading(0);
  const auto hasArrived = [] { return Scenes::Roots().back()->Name() == "target"; };
  Play(1.5f);
  EXPECT_FALSE(hasArrived());
  Play(0.3f);
  EXPECT_TRUE(hasArrived() && LoadingSceneManager::Instance());
  Play(0.5f);
  EXPECT_FALSE(LoadingSceneManager::Instance());
}

}  // namespace
