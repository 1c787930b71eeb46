#pragma once

#include <functional>

#include "engine/scene/event.h"
#include "engine/scene/game_object.h"

/// A component made to host one routine, on a given object or on an object of its own.
class RoutineRunner : public Component {
 public:
  using Condition = std::function<bool()>;

  /// Whether the object was made just for this runner.
  bool IsMineGameObject() const { return _isMineGameObject; }

 protected:
  template <class T>
  static Ref<T> AddTo(GameObject* host, const char* ownObjectName) {
    const bool ownsObject = !host || host->IsDestroyed();
    T& runner = (ownsObject ? GameObject::Create(ownObjectName) : *host).template AddComponent<T>();
    runner._isMineGameObject = ownsObject;
    return &runner;
  }

  void RemoveSelf() {
    if (_isMineGameObject) {
      Destroy(&GetGameObject());
    } else {
      Destroy(this);
    }
  }

 private:
  bool _isMineGameObject = false;
};
