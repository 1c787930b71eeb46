#pragma once

#include "foundation/routines/routine_runner.h"

/// Waits until a condition holds, calls back once and removes itself.
class LateCall : public RoutineRunner {
 public:
  /// On `go`, or on an object of its own for null.
  static Ref<LateCall> Create(GameObject* go = nullptr) { return AddTo<LateCall>(go, "LateCall"); }

  /// Tests `condition` at once and then every frame. Does nothing without one.
  void Call(Condition condition, Callback onFinished);

 private:
  Routine Await(Condition condition, Callback onFinished);
};
