#pragma once

#include "engine/scene/game_object.h"

namespace Game::Bounce {

/// Keeps a flat picture square to the main camera, however its parent is turned.
class FaceCamera : public Component {
 protected:
  void OnLateFrame() override;
};

}  // namespace Game::Bounce
