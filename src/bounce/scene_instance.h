#pragma once

#include "engine/scene/ref.h"

namespace Game::Bounce {

/// Gives access to the one `T` of the scene, which ends with that scene.
template <class T>
class SceneInstance {
 public:
  static Ref<T> Instance() { return _instance; }

 protected:
  void BecomeInstance() { _instance = static_cast<T*>(this); }

 private:
  static inline Ref<T> _instance;
};

}  // namespace Game::Bounce
