/*
 * Feeds enabled components into the per-frame lists and runs their hooks from there. `Wake` queues
 * a component, `RunFirstFrame` starts it, and from then on it stays listed until destroyed.
 * Disabling only clears `_ticking`, which `Run` tests before each call. `ForgetDestroyed` must
 * come before the memory is freed, since the lists hold plain pointers.
 */
#include "engine/scene/frame_hooks.h"

#include <algorithm>

#include "engine/guarded.h"

namespace {

void InsertInOrder(std::vector<Component*>& list, Component& component) {
  const auto runsBefore = [](const Component* a, const Component* b) {
    return a->GetComponentType().executionOrder < b->GetComponentType().executionOrder;
  };
  // `upper_bound` puts a newcomer behind its equals: with orders -5, 0, 0 listed, another 0 goes
  // last.
  list.insert(std::upper_bound(list.begin(), list.end(), &component, runsBefore), &component);
}

}  // namespace

void FrameHooks::Wake(Component& component) { InsertInOrder(_waking, component); }

void FrameHooks::ForgetDestroyed() {
  for (List* list : {&_waking, &_fixedStep, &_frame, &_lateFrame}) {
    std::erase_if(*list, [](const Component* component) { return component->IsDestroyed(); });
  }
}

void FrameHooks::RunFirstFrame() {
  // A first-frame hook may enable more components. They land in the emptied `_waking` and begin in
  // another pass, not in the list being walked.
  while (!_waking.empty()) {
    _beginning.swap(_waking);
    for (Component* component : _beginning) Begin(*component);
    _beginning.clear();
  }
}

void FrameHooks::Begin(Component& component) {
  if (!component.IsActiveAndEnabled()) return;
  component._ticking = true;
  // A component enabled again is already in the lists; a second entry would run its hooks twice a
  // frame.
  if (std::exchange(component._started, true)) return;
  const ComponentType& type = component.GetComponentType();
  if (type.hasFixedStep) InsertInOrder(_fixedStep, component);
  if (type.hasFrame) InsertInOrder(_frame, component);
  if (type.hasLateFrame) InsertInOrder(_lateFrame, component);
  component.RunHook(&Component::OnFirstFrame);
}

template <Component::Hook kHook>
void FrameHooks::Run(const List& list) {
  for (Component* component : list) {
    // Tested just before the call, so a component that an earlier hook in this pass disabled or
    // destroyed is skipped.
    if (component->_ticking) Guarded(component, [component] { (component->*kHook)(); });
  }
}

void FrameHooks::RunFixedStep() { Run<&Component::OnFixedStep>(_fixedStep); }
void FrameHooks::RunFrame() { Run<&Component::OnFrame>(_frame); }
void FrameHooks::RunLateFrame() { Run<&Component::OnLateFrame>(_lateFrame); }
