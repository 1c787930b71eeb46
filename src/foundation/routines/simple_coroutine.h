#pragma once

#include <vector>

#include "foundation/routines/routine_runner.h"

class Curve;

/// Hosts one tween, delay or wait, and removes itself when that ends.
///
/// Each operation starts at once, takes its first step inside the call and runs on scaled time. Its
/// static `...Enumerator` twin only builds the routine, for a caller to await. A tween never
/// reports its start and always ends by reporting exactly its end. Callbacks may be absent.
class SimpleCoroutine : public RoutineRunner {
 public:
  template <class T>
  using OnValue = std::function<void(T)>;
  /// Units a second, at the current value.
  using Speed = std::function<float(float)>;

  /// On `go`, with which it then stops, or on an object of its own for null.
  static Ref<SimpleCoroutine> Create(GameObject* go = nullptr, bool autoDestruct = true);

  bool AutoDestruct() const { return _autoDestruct; }
  void SetAutoDestruct(bool autoDestruct) { _autoDestruct = autoDestruct; }
  /// Ends the run without its completion callback.
  void StopCoroutineManually();

  void MoveTowards(float start, float end, OnValue<float> onCallOnFrame, Callback onFinished = {},
                   float speed = 1);
  void MoveTowards(float start, float end, OnValue<float> onCallOnFrame, Callback onFinished,
                   Speed speed);
  /// Plays the curve from its first key to its last in `time` seconds.
  void MoveTowards(const Curve& curve, OnValue<float> onCallOnFrame, Callback onFinished = {},
                   float time = 1);
  void MoveTowards(Quat start, Quat end, OnValue<Quat> onFrame, Callback onFinished = {},
                   float normalizedSpeed = 1);
  void MoveTowards(Vec3 start, Vec3 end, OnValue<Vec3> onFrame, Callback onFinished = {},
                   float speed = 1);
  /// Goes the short way round, without wrapping the values on the way.
  void MoveTowardsAngle(float start, float end, OnValue<float> onCallOnFrame,
                        Callback onFinished = {}, float speed = 1);
  /// Eases towards the target and ends on reaching 1, so the target must lie above 1.
  void LerpNormalized(OnValue<float> onCallOnFrame, Callback onFinished, float lerpSpeed,
                      float startNormalized, float targetNormalized);
  void Delay(float delay, Callback onFinished);
  void WaitUntil(Condition condition, Callback action);
  void WaitFrames(Callback action, int frames = 1);
  void CallCoroutineForEveryFrame(Condition terminateFunc, Callback frameFunction,
                                  Callback onFinished = {});
  void Coroutine(Routine coroutine, Callback completed = {});

  static Routine MoveTowardsEnumerator(float start, float end, OnValue<float> onCallOnFrame,
                                       Callback onFinished = {}, float speed = 1);
  static Routine MoveTowardsEnumerator(float start, float end, OnValue<float> onCallOnFrame,
                                       Callback onFinished, Speed speed);
  static Routine MoveTowardsEnumerator(const Curve& curve, OnValue<float> onCallOnFrame,
                                       Callback onFinished = {}, float time = 1);
  static Routine MoveTowardsAngleEnumerator(float start, float end, OnValue<float> onCallOnFrame,
                                            Callback onFinished = {}, float speed = 1);
  static Routine LerpNormalizedEnumerator(OnValue<float> onCallOnFrame, Callback onFinished,
                                          float lerpSpeed, float startNormalized,
                                          float targetNormalized);
  static Routine DelayEnumerator(float delay, Callback onFinished = {});
  static Routine WaitUntilEnumerator(Condition condition, Callback completed = {});
  static Routine WaitFramesEnumerator(Callback action, int frames = 1);
  static Routine WaitFrame(Callback action, int count = 1);
  static Routine CallCoroutineForEveryFrameEnumerator(Condition terminateFunc,
                                                      Callback frameFunction,
                                                      Callback onFinished = {});
  static Routine CoroutineEnumerator(Routine coroutine, Callback completed = {});
  static Routine MergeSequence(std::vector<Routine> coroutines, Callback completed = {},
                               float delayBetween = 0);

 private:
  void Run(Routine routine);
  void Finish();

  bool _autoDestruct = true;
};
