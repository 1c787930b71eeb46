/*
 * Moves a component through its life: created, enabled, disabled, destroyed. `SyncActivity`
 * compares the wanted state with the flags and runs only the hooks that are due, so calling it
 * again without a change does nothing. Destruction has two steps: `MarkDestroyed` makes the
 * component absent, and `RunDestructionHooks` later runs the closing hooks.
 */
#include "engine/scene/component.h"

#include "engine/assets/fields.h"
#include "engine/guarded.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/frame_hooks.h"
#include "engine/scene/game_object.h"
#include "engine/shared.h"

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  SyncActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (IsDestroyed() || !_gameObject->ActiveInHierarchy()) return {};
  return Shared<Scheduler>().Start(*this, std::move(routine), WhileInactive::Stop);
}

RoutineHandle Component::StartLastingRoutine(Routine routine) {
  if (IsDestroyed()) return {};
  return Shared<Scheduler>().Start(*this, std::move(routine), WhileInactive::Wait);
}

void Component::ListFields(Fields& fields) {
  fields.Add("enabled", _enabled);
  Describe(fields);
}

void Component::RunHook(Hook hook) {
  Guarded(this, [this, hook] { (this->*hook)(); });
}

void Component::SyncActivity() {
  // Creation depends on the object alone, so a disabled component on an active object still gets
  // `OnCreate`.
  if (!_created && !IsDestroyed() && _gameObject->ActiveInHierarchy()) {
    _created = true;
    RunHook(&Component::OnCreate);
  }
  // Read only after `OnCreate`, which may itself disable, deactivate or destroy.
  const bool running = _enabled && _gameObject->ActiveInHierarchy();
  if (IsDestroyed() || running == _running) return;
  // Set ahead of the hook, so that a hook which calls `SetEnabled` compares with the new state.
  _running = running;
  _ticking = false;
  if (running) Shared<FrameHooks>().Wake(*this);
  RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::MarkDestroyed() {
  Expire();
  // `_running` and `_created` stay set, as they tell `RunDestructionHooks` which hooks are still
  // owed.
  _ticking = false;
}

void Component::RunDestructionHooks() {
  if (std::exchange(_running, false)) RunHook(&Component::OnDisable);
  if (std::exchange(_created, false)) RunHook(&Component::OnDestroy);
}
