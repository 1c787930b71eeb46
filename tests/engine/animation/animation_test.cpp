/*
 * Plays clips on a lamp below the player object and checks what they leave on it, first through
 * Animation, which plays clips by name, then through Animator, which moves between states. The
 * players are spawned from JSON, so loading and its refusals are covered as well. Time advances
 * only through Step, mostly in ticks of a sixteenth of a second.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "engine/scene/component_registry.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Lamp : public Component {
 public:
  Color color;
  Vec2 size{1};
  Asset<Sprite> sprite;
  std::vector<float> flashes;
  // The empty default lets Flash call this unconditionally; an unset std::function would throw.
  std::function<void()> onFlash = [] {};

 protected:
  void Describe(Fields& fields) override {
    fields.Add("color", color);
    fields.Add("size", size);
    fields.Add("sprite", sprite);
  }
  void DescribeActions(Actions& actions) override {
    actions.Add("Flash", [this](float number) {
      // The number is recorded before the callback runs, so a flash still counts when the callback
      // destroys the player.
      flashes.push_back(number);
      onFlash();
    });
  }
};

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() { RegisterComponent<Lamp>("Lamp"); }

  /// An object with the given player, above a lamp.
  template <class Player>
  Player& SpawnAboveLamp(const std::string& player) {
    // The argument is a bare "Name": {...} member, without outer braces, because it is spliced
    // into the object here. The lamp's position, rotation and scale differ from the defaults, so
    // replacing, offsetting and scaling give different results.
    GameObject& object = Spawn("{" + player + R"(, "children": {
      "lamp": {"position": [1, 2, 3], "rotation": [0, 0, 10], "scale": 2, "Lamp": {}}}})");
    lamp = object.GetComponentInChildren<Lamp>();
    return *object.GetComponent<Player>();
  }

  Animation& SpawnWithClips(const std::string& clips) {
    return SpawnAboveLamp<Animation>(R"("Animation": {"clips": [)" + clips + "]}");
  }

  Vec3 LampPosition() const { return lamp->GetTransform().LocalPosition(); }

  // A power of two is exact in floating point, so sums of ticks can be compared with EXPECT_EQ.
  static constexpr float kTick = 1.f / 16;
  static constexpr const char* kKick =
      R"({"name": "Kick", "tracks": {"lamp": {"+position": [[0, [0, 0]], [1, [-8, 0]]]}}})";
  Lamp* lamp = nullptr;
};

TEST_F(AnimationTest, TracksReplaceOffsetOrScaleWhatTheyFind) {
  Animation& animation = SpawnWithClips(R"({"name": "All", "tracks": {"lamp": {
    "position": [[0, [0, 0]], [1, [4, 8]]], "+rotation": [[0, 0], [1, 40]],
    "*scale": [[0, 1], [1, 2]], "alpha": [[0, 1], [1, 0]], "+Lamp.size": [[0, [0, 0]], [1, [2, 4]]],
    "sprite": [[0, "Flipbook/first"], [0.75, "Flipbook/second"]],
    "active": [[0, true], [0.75, false]]}}})");
  animation.Play("All");
  // Eight ticks reach 0.5, halfway through the tracks. A plain track replaces, "+" adds to what
  // was there (10 + 20 = 30 degrees) and "*" multiplies it (2 * 1.5 = 3). The position keys have
  // two numbers, so z stays 3.
  Step(8, kTick);
  EXPECT_EQ(LampPosition(), Vec3(2, 4, 3));
  EXPECT_NEAR(lamp->GetTransform().LocalEulerAngles().z, 30, 1e-3);
  EXPECT_EQ(lamp->GetTransform().LocalScale(), Vec3(3));
  EXPECT_EQ(lamp->color, Color().WithAlpha(0.5f));
  EXPECT_EQ(lamp->size, Vec2(2, 3));
  EXPECT_EQ(lamp->sprite->Name(), "Flipbook/first");
  EXPECT_TRUE(lamp->IsActiveAndEnabled());

  // Tick 17 is one past the end at 1. The last keys stay applied, while the clip's own time
  // returns to 0.
  Step(9, kTick);
  EXPECT_EQ(lamp->sprite->Name(), "Flipbook/second");
  EXPECT_FALSE(lamp->IsActiveAndEnabled());
  EXPECT_EQ(LampPosition(), Vec3(4, 8, 3));
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_EQ(animation.ClipTime("All"), 0);
}

TEST_F(AnimationTest, PlayingAgainDoesNotRewindButStoppingDoes) {
  Animation& animation = SpawnWithClips(kKick);
  animation.Play("Kick");
  Step(8, kTick);
  animation.Play("Kick");
  EXPECT_EQ(animation.ClipTime("Kick"), 0.5f);

  animation.Stop("Kick");
  EXPECT_EQ(LampPosition().x, 1);
  // The time is set between Stop and Play, since stopping rewinds. Two ticks on from 0.25 make
  // 0.375, and 1 - 8 * 0.375 = -2.
  animation.SetClipTime("Kick", 0.25f);
  animation.Play("Kick");
  Step(2, kTick);
  EXPECT_EQ(LampPosition().x, -2);

  animation.RemoveClip("Kick");
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_THROW(animation.Play("Kick"), InvalidOperation);
}

TEST_F(AnimationTest, OffsetsNeverPileUpAndFollowAMovedObject) {
  Animation& animation = SpawnWithClips(kKick);
  for (int round = 0; round < 2; ++round) {
    animation.Play("Kick");
    Step(20, kTick);
    // The finished clip leaves the lamp at 1 - 8 = -7. The second round ends there too, not at
    // -15, because the offset still counts from 1.
    EXPECT_EQ(LampPosition(), Vec3(-7, 2, 3));
  }
  // Here x is what the clip left, so its base remains 1 and half the kick gives -3. The new y of
  // 50 is taken over as a base of its own.
  lamp->GetTransform().SetLocalPosition({-7, 50, 3});
  animation.Play("Kick");
  Step(8, kTick);
  EXPECT_EQ(LampPosition(), Vec3(-3, 50, 3));

  // Losing the target halfway must not keep the clip from reaching its end.
  Destroy(&lamp->GetGameObject());
  Step(9, kTick);
  EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, EventsComeOnceARoundUntilOneEndsTheClip) {
  // The raw string needs its own delimiter because the event texts contain a parenthesis followed
  // by a quote.
  Animation& animation = SpawnWithClips(R"json(
    {"name": "Once", "events": [[0, "lamp.Flash(1)"], [0.25, "lamp.Flash(2)"]]},
    {"name": "Loop", "loop": true, "length": 0.04, "events": [[0.03, "lamp.Flash(3)"]]})json");
  animation.Play("Once");
  Step(10, kTick);
  animation.Play("Loop");
  Step(2, kTick);
  // Two ticks make 0.125 seconds, in which the loop of 0.04 passes its event at 0.03, 0.07 and
  // 0.11. One tick can therefore fire an event more than once.
  EXPECT_THAT(lamp->flashes, ElementsAre(1, 2, 3, 3, 3));

  lamp->onFlash = [&] { Destroy(&animation); };
  Step(2, 0.1f);
  // The next events are due at 0.15 and 0.19, within a single step of 0.1. The first destroys the
  // player, so the second must not arrive: 5 + 1 = 6.
  EXPECT_EQ(lamp->flashes.size(), 6u);
}

TEST_F(AnimationTest, AClipThatDoesNotFitIsRefusedOnLoading) {
  const struct {
    const char *clip, *complaint;
  } cases[] = {
      {R"({"tracks": {"gone": {"scale": [[0, 1]]}}})", "no object \"gone\""},
      {R"({"tracks": {"lamp": {"glow": [[0, 1]]}}})", "no \"glow\""},
      {R"({"tracks": {"lamp": {"size": [[0, "#ffffff"]]}}})", "another form"},
      {R"({"tracks": {"lamp": {"size": [[0, 1], [1, [1, 2]]]}}})", "same form"},
      {R"({"events": [[0, "lamp.Burn"]]})", "no action \"Burn\""},
      {R"({"loop": true})", "needs a length"},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT([&] { SpawnWithClips(refused.clip); },
                testing::ThrowsMessage<ContentError>(HasSubstr(refused.complaint)));
  }
}

TEST_F(AnimationTest, AnAnimatorRunsOnInItsStateUntilDeactivationResetsIt) {
  AddContent("clip", "Kick", kKick);
  Animator& animator =
      SpawnAboveLamp<Animator>(R"("Animator": {"unscaledTime": true, "states": {"Hide": "Kick"}})");
  Time::SetScale(0);
  animator.Play(Animator::Hash("Hide"));
  Step(24, kTick);
  animator.Play(Animator::Hash("Hide"));
  animator.Play(Animator::Hash("Unknown"));
  EXPECT_EQ(animator.CurrentState(), Animator::Hash("Hide"));
  // Normalized time runs on past the end of the one-second clip, to 1.5, while the pose holds the
  // last key. Neither replaying the current state nor asking for an unknown one restarts it.
  EXPECT_EQ(animator.NormalizedTime(), 1.5f);
  EXPECT_EQ(LampPosition().x, -7);

  animator.GetGameObject().SetActive(false);
  animator.GetGameObject().SetActive(true);
  EXPECT_NE(animator.CurrentState(), Animator::Hash("Hide"));
  EXPECT_EQ(LampPosition().x, 1);
}

TEST_F(AnimationTest, TransitionsFollowParametersAndTheEndsOfStates) {
  Animator& animator = SpawnAboveLamp<Animator>(R"("Animator": {
    "states": {"Open": {}, "Closing": {"length": 0.5}, "Shut": {}},
    "start": "Open", "parameters": {"GateOpen": true},
    "transitions": [{"from": "Open", "to": "Closing", "when": "GateOpen", "is": false},
                    {"from": "Closing", "to": "Shut"}, {"to": "Open", "when": "GateOpen"}]})");
  const struct {
    bool open;
    int ticks;
    const char* state;
  } steps[] = {{true, 3, "Open"}, {false, 7, "Closing"}, {false, 3, "Shut"}, {true, 1, "Open"}};
  // Closing lasts 8 ticks, so it still holds after 7 and has given way to Shut after 3 more. A
  // transition without "when" waits for the end of its state, and one without "from" also leaves
  // Shut.
  for (const auto& [open, ticks, state] : steps) {
    animator.SetBool(Animator::Hash("GateOpen"), open);
    Step(ticks, kTick);
    EXPECT_EQ(animator.CurrentState(), Animator::Hash(state)) << state;
  }
}

}  // namespace
