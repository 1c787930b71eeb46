/*
 * Runs moves, waits and sequences as routines on a component. The starting methods pass a routine
 * to `Run`, which adds `Finish` behind it; the `Enumerator` functions only build the routine, so a
 * caller can combine several, for instance with `MergeSequence`. Moves at a speed, along a curve
 * or by angle all end in `Move`, while rotations and points are moved as a fraction from 0 to 1
 * and blended. A routine's own callback runs before `Finish` removes the runner.
 */
#include "foundation/routines/simple_coroutine.h"

#include <cmath>

#include "engine/animation/curve.h"
#include "engine/errors.h"
#include "engine/routines/waits.h"
#include "foundation/utilities/geometry.h"

namespace {

/// Takes a value one frame's way further.
using Stepper = std::function<float(float)>;

// Steps before it reports, so `start` itself is never reported, and `end` is reported exactly
// once, last. From 0 to 1 with 0.4 a frame the reports are 0.4, 0.8 and 1. With `start` equal to
// `end` there is no report, just `onFinished`.
Routine Move(float start, float end, Stepper step, SimpleCoroutine::OnValue<float> report,
             Callback onFinished) {
  if (start != end) {
    for (float value = step(start); start < end ? value < end : value > end; value = step(value)) {
      Invoke(report, value);
      co_await NextFrame();
    }
    Invoke(report, end);
  }
  Invoke(onFinished);
}

// Takes the shorter way round and may leave the range between the two angles: from 350 to 10 with
// steps of 6 it gives 356, 362 and 368, and then 10. It must return `end` itself at the last step,
// because `Move` compares plain numbers and would not take 370 for 10.
float MoveAngleTowards(float current, float end, float maxDelta) {
  const float way = Angle::ToMinusOneEightyToOneEighty(end - current);
  return std::abs(way) < maxDelta ? end : MoveTowards(current, current + way, maxDelta);
}

template <class T>
SimpleCoroutine::OnValue<float> Blending(T start, T end, SimpleCoroutine::OnValue<T> report) {
  return [=](float fraction) { Invoke(report, Lerp(start, end, fraction)); };
}

}  // namespace

Ref<SimpleCoroutine> SimpleCoroutine::Create(GameObject* go, bool autoDestruct) {
  const auto runner = AddTo<SimpleCoroutine>(go, "SimpleCoroutine");
  runner->_autoDestruct = autoDestruct;
  return runner;
}

// Stopping cuts off the wrapper from `Run` too, so `Finish` is called here by hand. The completion
// callbacks of the stopped routines do not run.
void SimpleCoroutine::StopCoroutineManually() {
  StopAllRoutines();
  Finish();
}

// One runner can be given several routines, but with `_autoDestruct` set the first to end removes
// it.
void SimpleCoroutine::Run(Routine routine) {
  StartRoutine(CoroutineEnumerator(std::move(routine), [this] { Finish(); }));
}

void SimpleCoroutine::Finish() {
  if (_autoDestruct) RemoveSelf();
}

void SimpleCoroutine::MoveTowards(float start, float end, OnValue<float> onCallOnFrame,
                                  Callback onFinished, float speed) {
  Run(MoveTowardsEnumerator(start, end, onCallOnFrame, onFinished, speed));
}

void SimpleCoroutine::MoveTowards(float start, float end, OnValue<float> onCallOnFrame,
                                  Callback onFinished, Speed speed) {
  Run(MoveTowardsEnumerator(start, end, onCallOnFrame, onFinished, speed));
}

void SimpleCoroutine::MoveTowards(const Curve& curve, OnValue<float> onCallOnFrame,
                                  Callback onFinished, float time) {
  Run(MoveTowardsEnumerator(curve, onCallOnFrame, onFinished, time));
}

// The speed is a share of the whole turn per second: 0.5 takes two seconds, whatever the angle.
void SimpleCoroutine::MoveTowards(Quat start, Quat end, OnValue<Quat> onFrame, Callback onFinished,
                                  float normalizedSpeed) {
  MoveTowards(0.f, 1.f, Blending(start, end, onFrame), onFinished, normalizedSpeed);
}

// Dividing by the distance turns units per second into a fraction per second: 10 units at speed 5
// gives 0.5, so two seconds.
void SimpleCoroutine::MoveTowards(Vec3 start, Vec3 end, OnValue<Vec3> onFrame, Callback onFinished,
                                  float speed) {
  MoveTowards(0.f, 1.f, Blending(start, end, onFrame), onFinished,
              speed / glm::distance(start, end));
}

void SimpleCoroutine::MoveTowardsAngle(float start, float end, OnValue<float> onCallOnFrame,
                                       Callback onFinished, float speed) {
  Run(MoveTowardsAngleEnumerator(start, end, onCallOnFrame, onFinished, speed));
}

void SimpleCoroutine::LerpNormalized(OnValue<float> onCallOnFrame, Callback onFinished,
                                     float lerpSpeed, float startNormalized,
                                     float targetNormalized) {
  Run(LerpNormalizedEnumerator(onCallOnFrame, onFinished, lerpSpeed, startNormalized,
                               targetNormalized));
}

void SimpleCoroutine::Delay(float delay, Callback onFinished) {
  Run(DelayEnumerator(delay, onFinished));
}

void SimpleCoroutine::WaitUntil(Condition condition, Callback action) {
  Run(WaitUntilEnumerator(condition, action));
}

void SimpleCoroutine::WaitFrames(Callback action, int frames) {
  Run(WaitFramesEnumerator(action, frames));
}

void SimpleCoroutine::CallCoroutineForEveryFrame(Condition terminateFunc, Callback frameFunction,
                                                 Callback onFinished) {
  Run(CallCoroutineForEveryFrameEnumerator(terminateFunc, frameFunction, onFinished));
}

void SimpleCoroutine::Coroutine(Routine coroutine, Callback completed) {
  Run(CoroutineEnumerator(std::move(coroutine), completed));
}

Routine SimpleCoroutine::MoveTowardsEnumerator(float start, float end, OnValue<float> onCallOnFrame,
                                               Callback onFinished, float speed) {
  return MoveTowardsEnumerator(start, end, onCallOnFrame, onFinished,
                               [speed](float) { return speed; });
}

Routine SimpleCoroutine::MoveTowardsEnumerator(float start, float end, OnValue<float> onCallOnFrame,
                                               Callback onFinished, Speed speed) {
  const auto step = [=](float value) {
    // The leading `::` is needed because the class's own `MoveTowards` hides the global one. The
    // speed function is asked again each frame with the current value; without one the speed is 1
    // per second.
    return ::MoveTowards(value, end, (speed ? speed(value) : 1) * Time::Delta());
  };
  return Move(start, end, step, onCallOnFrame, onFinished);
}

Routine SimpleCoroutine::MoveTowardsEnumerator(const Curve& curve, OnValue<float> onCallOnFrame,
                                               Callback onFinished, float time) {
  // The curve is copied into the callback, which is used long after the reference passed in may
  // have ended.
  const auto report = [curve, onCallOnFrame](float moment) {
    Invoke(onCallOnFrame, curve.Evaluate(moment));
  };
  // Moves through the curve's own time span in `time` seconds: a curve from 0 to 2 played in 4
  // seconds advances 0.5 a second.
  const float speed = (curve.EndTime() - curve.StartTime()) / time;
  return MoveTowardsEnumerator(curve.StartTime(), curve.EndTime(), report, onFinished, speed);
}

Routine SimpleCoroutine::MoveTowardsAngleEnumerator(float start, float end,
                                                    OnValue<float> onCallOnFrame,
                                                    Callback onFinished, float speed) {
  const auto step = [=](float value) {
    return MoveAngleTowards(value, end, speed * Time::Delta());
  };
  return Move(start, end, step, onCallOnFrame, onFinished);
}

Routine SimpleCoroutine::LerpNormalizedEnumerator(OnValue<float> onCallOnFrame, Callback onFinished,
                                                  float lerpSpeed, float startNormalized,
                                                  float targetNormalized) {
  float value = startNormalized;
  // Each frame covers a share of the way that is left, so the change slows down: from 0 towards 1
  // with a share of 0.1 it gives 0.1, 0.19 and 0.271.
  while ((value = Lerp(value, targetNormalized, lerpSpeed * Time::Delta())) < 1) {
    Invoke(onCallOnFrame, value);
    co_await NextFrame();
  }
  Invoke(onCallOnFrame, 1.f);
  Invoke(onFinished);
}

Routine SimpleCoroutine::DelayEnumerator(float delay, Callback onFinished) {
  co_await Seconds(delay);
  Invoke(onFinished);
}

Routine SimpleCoroutine::WaitUntilEnumerator(Condition condition, Callback completed) {
  while (!condition()) co_await NextFrame();
  Invoke(completed);
}

Routine SimpleCoroutine::WaitFramesEnumerator(Callback action, int frames) {
  // With zero or fewer frames there is no wait and the action runs straight away.
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  Invoke(action);
}

Routine SimpleCoroutine::WaitFrame(Callback action, int count) {
  return WaitFramesEnumerator(action, count);
}

Routine SimpleCoroutine::CallCoroutineForEveryFrameEnumerator(Condition terminateFunc,
                                                              Callback frameFunction,
                                                              Callback onFinished) {
  if (!terminateFunc) throw InvalidOperation("Terminate Action important to Call this Coroutine");
  // Tested before each call, so `frameFunction` never runs if the condition holds from the start.
  while (!terminateFunc()) {
    Invoke(frameFunction);
    co_await NextFrame();
  }
  Invoke(onFinished);
}

Routine SimpleCoroutine::CoroutineEnumerator(Routine coroutine, Callback completed) {
  co_await coroutine;
  Invoke(completed);
}

Routine SimpleCoroutine::MergeSequence(std::vector<Routine> coroutines, Callback completed,
                                       float delayBetween) {
  for (const Routine& coroutine : coroutines) {
    co_await coroutine;
    // The pause follows the last routine as well: three routines with 0.5 between them add 1.5
    // seconds before `completed`.
    if (delayBetween > 0) co_await Seconds(delayBetween);
  }
  Invoke(completed);
}
