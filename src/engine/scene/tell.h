#pragma once

#include "engine/guarded.h"
#include "engine/scene/game_object.h"

/// Calls `message` on each running component of `object` that is a `Listener`. Null is ignored.
template <class Listener, class... Args>
void Tell(const GameObject* object, void (Listener::*message)(Args...), Args... args) {
  if (!object) return;
  object->ForEachComponent<Component>([&](Component& component) {
    auto* listener = dynamic_cast<Listener*>(&component);
    if (listener && component.IsActiveAndEnabled()) {
      Guarded(&component, [&] { (listener->*message)(args...); });
    }
  });
}
