/*
 * Polls the condition from a routine; given an empty condition, no routine starts and the
 * component stays in place.
 */
#include "foundation/routines/late_call.h"

#include "engine/routines/waits.h"

void LateCall::Call(Condition condition, Callback onFinished) {
  if (condition) StartRoutine(Await(std::move(condition), std::move(onFinished)));
}

Routine LateCall::Await(Condition condition, Callback onFinished) {
  while (!condition()) co_await NextFrame();
  Invoke(onFinished);
  RemoveSelf();
}
