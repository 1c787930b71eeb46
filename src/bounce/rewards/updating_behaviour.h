#pragma once

#include <vector>

#include "foundation/bases/mono_behaviour.h"
#include "interaction/updatable.h"

namespace Game::Bounce {

/// A behaviour that gives each of its updatables a step every frame.
class UpdatingBehaviour : public MonoBehaviour {
 public:
  void AddUpdatable(IUpdatable& updatable) { updatables.push_back(&updatable); }
  void RemoveUpdatable(IUpdatable& updatable) { std::erase(updatables, &updatable); }

 protected:
  void OnFrame() override {
    for (size_t i = 0; i < updatables.size(); ++i) updatables[i]->Update();
  }

 private:
  std::vector<IUpdatable*> updatables;
};

}  // namespace Game::Bounce
