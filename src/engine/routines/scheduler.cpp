/*
 * Runs routines in steps: each step resumes the innermost coroutine until something awaits a
 * `Wait` or the whole routine ends. `Start` takes the first step at once on an active object,
 * `Resume` steps those whose wait is over in the given phase, and `DropEnded` frees the finished
 * ones.
 */
#include "engine/routines/scheduler.h"

#include "engine/guarded.h"
#include "engine/scene/game_object.h"

RoutineHandle::RoutineHandle(RunningRoutine& routine) : _routine(&routine) {}

bool RoutineHandle::IsRunning() const { return _routine && _routine->IsRunning(); }

void RoutineHandle::Stop() const {
  if (_routine) _routine->Stop();
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine, WhileInactive whileInactive)
    : _owner(&owner),
      _epoch(owner._routineEpoch),
      _deactivations(owner._deactivations),
      _whileInactive(whileInactive),
      _routine(std::move(routine)),
      _innermost(_routine._frame) {}

// The owner's counters are compared with those noted at the start, so raising one ends all the
// routines begun before. Deactivation counts only for a routine not told to wait through it.
bool RunningRoutine::IsRunning() const {
  return _innermost && !IsDestroyed() && _owner && _owner->_routineEpoch == _epoch &&
         (_whileInactive == WhileInactive::Wait || _owner->_deactivations == _deactivations);
}

void RunningRoutine::Step() {
  _lastFrame = Time::Frame();
  Guarded(_owner, [this] { RunToNextWait(); });
}

void RunningRoutine::StepIfDue(RoutinePhase phase) {
  if (!IsRunning() || !_owner->GetGameObject().ActiveInHierarchy()) return;
  if (!_innermost.promise().wait) {  // It was started on an inactive object.
    if (phase == RoutinePhase::Frame) Step();
    return;
  }
  Wait& wait = *_innermost.promise().wait;
  if (wait.Phase() != phase) return;
  // A routine that has already stepped in this frame waits for the next, even if its new wait is
  // over.
  if (phase == RoutinePhase::Frame && _lastFrame == Time::Frame()) return;
  bool over = false;
  // If the check itself fails the routine is stopped, and `over` stays false.
  if (!Guarded(_owner, [&] { over = wait.IsOver(); })) Stop();
  if (over) Step();
}

// A loop in place of coroutines resuming each other keeps the stack flat on every compiler.
void RunningRoutine::RunToNextWait() {
  while (IsRunning()) {
    Routine::promise_type& promise = _innermost.promise();
    // Cleared so that after the resume a set `wait` can only mean a new one.
    promise.wait = nullptr;
    _innermost.resume();
    if (promise.wait) return;
    if (promise.nested) {
      // Descends into the awaited routine, which goes on in the same step.
      _innermost = std::exchange(promise.nested, nullptr);
      continue;
    }
    // This coroutine has ended, so its caller goes on; the outermost has none, which ends the
    // loop.
    _innermost = promise.caller;
    // A caller that goes on meets the error at its own `co_await`.
    if (promise.error && !IsRunning()) std::rethrow_exception(promise.error);
  }
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, WhileInactive whileInactive) {
  // Held by pointer, so `running` stays in place if its first step starts more routines and the
  // list grows.
  RunningRoutine& running = *_routines.emplace_back(
      std::make_unique<RunningRoutine>(owner, std::move(routine), whileInactive));
  const RoutineHandle handle(running);
  if (owner.GetGameObject().ActiveInHierarchy()) running.Step();
  return handle;
}

void Scheduler::Resume(RoutinePhase phase) {
  // The count is fixed beforehand: routines started during this pass are not visited until the
  // next.
  for (size_t i = 0, count = _routines.size(); i < count; ++i) _routines[i]->StepIfDue(phase);
}

void Scheduler::DropEnded() {
  // By index, since a local's destructor may start another routine.
  for (size_t i = 0; i < _routines.size(); ++i) {
    if (!_routines[i]->IsRunning()) _routines[i].reset();
  }
  // Emptied slots are removed only now, so that no routine is destroyed while the list is
  // shifting.
  std::erase(_routines, nullptr);
}
