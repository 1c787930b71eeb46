/*
 * Checks scene loading and its progress displays in a headless engine whose time moves only as the
 * tests step or play it. Loads go through SceneLoader, AddictiveSceneManager and ScreenManager,
 * while a panel that records its calls and a scene that is slow to hide show what happens between
 * the frames. Some tests read component state after stepping; others put their expectations in
 * scripts, where a line that fails ends the test.
 */
#include <algorithm>

#include "engine/game_time.h"
#include "foundation/panels/panel.h"
#include "shell/loading_screens/screen_manager.h"
#include "shell/loading_screens/simple_progress_bar.h"
#include "shell/scenes/addictive_scene_manager.h"
#include "shell/scenes/scene_loader.h"
#include "support/game_test.h"

namespace {

using ScenesTest = GameTest;

// Listens to the loader as a panel of the UI. SetUp drops what the previous load left, so that
// each round of a loop is judged by its own reports.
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
  // Binary floats hold 1/64 exactly, so 0 to 4 frames give minimum times up to 0.0625 seconds
  // without rounding. 400 frames ask for 6.25 seconds while the 90 steps below cover about 1.41,
  // so that round expects an end well before the minimum.
  for (const int frames : {0, 1, 2, 3, 4, 400}) {
    SCOPED_TRACE(frames);
    SceneLoader::LoadScene("Empty", LoadSceneMode::Additive,
                           {.appOpenAds = true, .minTime = frames * kExactFrame});
    Step(90, kExactFrame);
    ASSERT_TRUE(panel.finished);
    EXPECT_THAT(panel.reports, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(1))));
    EXPECT_TRUE(std::is_sorted(panel.reports.begin(), panel.reports.end()));
    // The last report is the final 1, so this reads the one before it and needs at least two
    // reports.
    EXPECT_GE(panel.reports.rbegin()[1], 0.15f) << "the lowest cap";
    EXPECT_EQ(panel.reports.back(), 1);
  }
}

TEST_F(ScenesTest, OnlyALoadThatAllowsItShowsAnAppOpenAdAndEndsBehindIt) {
  player.Launch();
  Run("include to_menu.steps\n wait 10");
  for (const bool allowed : {false, true}) {
    SceneLoader::LoadScene("Empty", LoadSceneMode::Additive, {.appOpenAds = allowed, .minTime = 6});
    Run("until loadingPanel/continue.active == true\n wait 0.5");
    // The tap closes the ad, so that the next line can expect it gone in both rounds.
    Run(allowed ? "tap CloseAd" : "expect CloseAd.active == false");
    Run("wait 0.5\n expect CloseAd.active == false\n include continue.steps");
  }
}

/// A scene that goes on showing until the test says otherwise.
struct SlowScene : Component, IAddictiveScene {
  void Show() override { showing = true; }
  // Hiding leaves `showing` set, so to the manager this scene is still on its way out until the
  // test clears the flag.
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
  // An id that nobody registered must leave the shown scene as it is.
  manager.Show("unknown");
  EXPECT_TRUE(first.interactable);
  manager.Show("second");
  Step(3);
  // The first scene still shows, so neither may take input, however many frames pass.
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
  // The arrival must fall between 1.5 and 1.8 seconds. The loader still exists then, although its
  // own scene has been replaced, and must be gone by 2.3.
  Play(1.5f);
  EXPECT_FALSE(hasArrived());
  Play(0.3f);
  EXPECT_TRUE(hasArrived() && LoadingSceneManager::Instance());
  Play(0.5f);
  EXPECT_FALSE(LoadingSceneManager::Instance());
}

TEST_F(ScenesTest, TheStandAloneBarsShowTheirPercentages) {
  // Both references are `.`, so one object carries the scaled handle and the text.
  auto& bar = *Spawn(R"({"WorldText": {}, "SimpleProgressBar": {"_handle": ".", "_txt": "."}})")
                   .GetComponent<SimpleProgressBar>();
  // Both values lie exactly halfway, at 12.5 and 37.5 percent, and the even neighbour is expected:
  // 12 and 38. Rounding halves up would show 13, and cutting off would show 37.
  for (const auto& [value, text] :
       {std::pair{0.125f, "Downloading 12%"}, {0.375f, "Downloading 38%"}}) {
    bar.SetProgress(value);
    EXPECT_EQ(bar.GetComponent<WorldText>()->Text(), text);
    EXPECT_EQ(bar.GetTransform().LocalScale(), Vec3(value, 1, 1));
  }

  Spawn(R"({"extends": "Screen",
    "Loading": {"levelToLoad": "Empty", "background": "cover", "text": "label", "progressBar": "bar"},
    "children": {"cover": {}, "label": {"RectTransform": {}, "Text": {}}, "bar": {"RectTransform": {}}}})");
  // The cover and the bar stay hidden until Escape starts the load. The last line waits until the
  // spawned `test` is itself gone.
  Run("wait 0.1\n expect cover.active == false\n expect bar.active == false\n key Escape\n"
      "expect cover.active == true\n expect label.text contains \"Loading \"\n until test.count == "
      "0");
}

}  // namespace
