#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace Game::Bounce {

/// Shows one of several looks, chosen by the way the object is turned. A stored layout keeps that
/// turn, so every target comes back as it looked.
class LookByHeading : public Component {
 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  std::vector<Ref<GameObject>> _looks;
};

}  // namespace Game::Bounce
