/*
 * Checks tweens, delays and conditional calls that run as routines, and the named transition
 * curves. Without a host, a runner gets a game object of its own that goes away when the routine
 * ends. The tests advance frame by frame and compare what the callbacks reported, including
 * reports made inside the starting call.
 */
#include "engine/routines/waits.h"
#include "foundation/assets/curve_transitions.h"
#include "foundation/routines/late_call.h"
#include "foundation/routines/simple_coroutine.h"
#include "support/engine_test.h"

namespace {

using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;
using Report = SimpleCoroutine::OnValue<float>;

class RoutinesTest : public EngineTest {
 protected:
  /// Steps a tenth of a second, at a time scale that makes each frame last `seconds`.
  void UseFrames(float seconds) {
    // For frames of 0.25 s and steps of 0.1 s the scale is 2.5.
    Time::SetScale(seconds / Time::kMaxDelta);
    // A tween makes its first report inside the call that starts it, using the current frame's
    // length, so one frame has to pass at the new scale beforehand.
    Next();
  }
  void Next(int frames = 1) { Step(frames, Time::kMaxDelta); }
};

TEST_F(RoutinesTest, TweensReportEachStepAndEndExactly) {
  struct Case {
    const char* name;
    float frame;
    void (*start)(SimpleCoroutine&, Report, Callback);
    std::vector<float> reports;
  };
  // Each report moves by speed times frame length and the last is the exact target. "down" goes 3
  // * 0.125 = 0.375 at a time: 0.625, 0.25, then 0 instead of -0.125. The angles take the short
  // way up from 350 past 360: at 60 degrees a second a frame adds 15, giving 365, and the end is
  // reported as 10, not 370. "nowhere" has nothing to report but must still complete.
  const Case cases[] = {
      {"up",
       0.125f,
       [](auto& run, auto report, auto done) { run.MoveTowards(0.f, 1.f, report, done, 2.f); },
       {0.25f, 0.5f, 0.75f, 1}},
      {"down",
       0.125f,
       [](auto& run, auto report, auto done) { run.MoveTowards(1.f, 0.f, report, done, 3.f); },
       {0.625f, 0.25f, 0}},
      {"nowhere",
       0.125f,
       [](auto& run, auto report, auto done) { run.MoveTowards(1.f, 1.f, report, done); },
       {}},
      {"angle",
       0.25f,
       [](auto& run, auto report, auto done) { run.MoveTowardsAngle(350, 10, report, done, 60); },
       {365, 10}},
      {"slow angle",
       0.25f,
       [](auto& run, auto report, auto done) { run.MoveTowardsAngle(350, 10, report, done, 40); },
       {360, 370, 10}},
      {"lerp",
       0.1f,
       [](auto& run, auto report, auto done) { run.LerpNormalized(report, done, 5, 0, 1.5f); },
       {0.75f, 1}},
      {"curve",
       0.25f,
       [](auto& run, auto report, auto done) {
         // The first 0.25 s is half of the 0.5 s run, so the curve is read at time 3, midway
         // between its keys, where its value is 5.
         run.MoveTowards(Curve{{2, 0}, {4, 10}}, report, done, 0.5f);
       },
       {5, 10}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    UseFrames(test.frame);
    std::vector<float> reports;
    int completions = 0;
    const auto runner = SimpleCoroutine::Create();
    const Ref<GameObject> object = &runner->GetGameObject();
    test.start(
        *runner, [&](float value) { reports.push_back(value); }, [&] { ++completions; });
    // The first report needs no frame, so n reports take n - 1 of them; max covers the case
    // without reports.
    Next(std::max(0, static_cast<int>(test.reports.size()) - 1));
    EXPECT_THAT(reports, Pointwise(FloatNear(1e-4f), test.reports));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(object);
  }
}

TEST_F(RoutinesTest, WaitsCompleteInsideTheCallOrOnTheirFrame) {
  std::string heard;
  SimpleCoroutine::Create()->Delay(0, [&] { heard += "delay "; });
  SimpleCoroutine::Create()->WaitFrames([&] { heard += "two"; }, 2);
  SimpleCoroutine::Create()->WaitFrames([&] { heard += "none "; }, 0);
  LateCall::Create()->Call([] { return true; }, [&] { heard += "late "; });
  // Zero frames and a condition that already holds complete inside the call, whereas a delay of
  // zero still waits for the next frame.
  EXPECT_EQ(heard, "none late ");
  Next();
  EXPECT_EQ(heard, "none late delay ");
  Next();
  EXPECT_EQ(heard, "none late delay two");
}

TEST_F(RoutinesTest, StoppingSkipsTheCallbackAndSparesTheHost) {
  const Ref<GameObject> object = &Spawn("{}");
  const auto runner = SimpleCoroutine::Create(object);
  runner->Delay(0.1f, [] { FAIL(); });
  runner->StopCoroutineManually();
  // Three steps go well past the delay, so a callback that had survived the stop would fail the
  // test.
  Next(3);
  // With a host passed in, stopping removes the runner component but not the object it was put on.
  EXPECT_FALSE(runner);
  EXPECT_TRUE(object);
}

TEST_F(RoutinesTest, AnEndlessPerFrameCallIsRefused) {
  // Without a terminate action nothing could end the loop, so an error is reported instead.
  SimpleCoroutine::Create()->CallCoroutineForEveryFrame(nullptr, nullptr);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Terminate Action important")));
}

TEST_F(RoutinesTest, EveryNamedCurveRunsFromZeroToExactlyOne) {
  for (size_t i = 0; i < EnumNames(CurveTransition{}).size(); ++i) {
    // The cast needs the enumerators to run from 0 without gaps, in step with their names.
    const Curve& curve = CurveTransitions::Default()[static_cast<CurveTransition>(i)];
    // Exact comparison is meant here: a curve that ended at 0.9999 would leave a tween short of
    // its target.
    EXPECT_EQ(curve.Evaluate(curve.StartTime()), 0);
    EXPECT_EQ(curve.Evaluate(curve.EndTime()), 1);
  }
}

}  // namespace
