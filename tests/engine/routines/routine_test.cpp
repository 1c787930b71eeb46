/*
 * Runs coroutines on a Probe component and checks in which frame each step happens and what ends
 * them early. Each routine notes its steps with the frame number, so one list shows both order and
 * timing. A routine runs inside StartRoutine up to its first wait and goes on from there as frames
 * are stepped. It belongs to its component: stopping, destroying or deactivating that ends it.
 */
#include "../scene/probe.h"
#include "engine/routines/waits.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Routines : public ProbeTest {
 protected:
  void Note(const std::string& step) {
    steps.push_back(step + "@" + std::to_string(Time::Frame()));
  }

  Routine Inner(bool waits) {
    Note("inner");
    // Without the wait the routine finishes in one go, which tests awaiting a routine that never
    // suspends.
    if (waits) co_await NextFrame();
  }

  Routine Outer() {
    co_await Inner(false);
    co_await Inner(true);
    // The condition already holds, so this must go on within the same frame.
    co_await Until([] { return true; });
    Note("nested");
    co_await Seconds(0.5f);
    Note("seconds");
    co_await EndOfFrame();
    Note("end");
    co_await Until([] { return Time::Frame() >= 40; });
    Note("until");
  }

  /// Holds memory across its waits, so that the sanitizers see a frame freed early or never.
  Routine Interrupted(std::function<void()> interruption) {
    const std::string held(100, 'x');
    co_await NextFrame();
    interruption();
    Note(held.substr(0, 1));
    co_await Inner(true);
  }

  // Takes the nested routine by value, so it lives in this coroutine's frame for as long as it is
  // awaited.
  Routine Caller(Routine nested) {
    co_await nested;
    Note("after");
  }

  Probe& owner = AddProbe("owner");
  std::vector<std::string> steps;
};

}  // namespace

TEST_F(Routines, TheFirstStepIsInTheCallAndNestingCostsNoFrame) {
  const RoutineHandle handle = owner.StartRoutine(Outer());
  EXPECT_THAT(steps, ElementsAre("inner@0", "inner@0"));
  Step(50);
  // Half a second is 30 frames, so the wait begun in frame 1 ends in frame 31. The end of that
  // frame still counts as 31.
  EXPECT_THAT(steps,
              ElementsAre("inner@0", "inner@0", "nested@1", "seconds@31", "end@31", "until@40"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OneStartedInAFrameHookWaitsForTheNextFrame) {
  owner.on["FirstFrame"] = [this] { owner.StartRoutine(Caller(Inner(true))); };
  // The hook runs in frame 1 and the routine first waits there. It must not be resumed later in
  // that same frame, hence after@2.
  Step(3);
  EXPECT_THAT(steps, ElementsAre("inner@1", "after@2"));
}

// Each way stops the routine from within its own running code. The code must still reach its next
// wait with its memory intact, but not enter the routine awaited there, so "x" is the one step
// noted.
TEST_F(Routines, OneThatStopsItselfEndsAtItsNextWait) {
  RoutineHandle handle;
  const std::function<void(Probe&)> ways[] = {[&](Probe&) { handle.Stop(); },
                                              [](Probe& probe) { probe.StopAllRoutines(); },
                                              [](Probe& probe) { Destroy(&probe.GetGameObject()); },
                                              [](Probe& probe) {
                                                probe.GetGameObject().SetActive(false);
                                                probe.GetGameObject().SetActive(true);
                                              }};
  for (const auto& stop : ways) {
    Probe& probe = AddProbe("stopper");
    // The interruption comes after a NextFrame, so the handle has been assigned by the time the
    // first way uses it.
    handle = probe.StartRoutine(Caller(Interrupted([&] { stop(probe); })));
    Step(3);
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre(testing::StartsWith("x@")));
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(Routines, NoneStartsOnAnInactiveObject) {
  owner.GetGameObject().SetActive(false);
  // Not even the first step runs, although it would normally happen inside the call.
  EXPECT_FALSE(owner.StartRoutine(Inner(true)).IsRunning());
  EXPECT_THAT(steps, ElementsAre());
}

// The exception passes through both nested routines, so the first Caller notes nothing afterwards.
// It is logged with the names of object and component, and the second routine on the same owner
// goes on undisturbed.
TEST_F(Routines, AnExceptionEndsTheRoutineAndItsCallersButNoOther) {
  owner.StartRoutine(Caller(Interrupted([] { throw InvalidOperation("jammed"); })));
  owner.StartRoutine(Caller(Inner(true)));
  Step(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("owner (Probe): jammed")));
  EXPECT_THAT(steps, ElementsAre("inner@0", "after@1"));
}
