#pragma once

#include <optional>

#include "engine/scene/game_object.h"

namespace Game::Bounce {

/// A plate beside a target, on whichever side it covers least. Its object faces the camera.
class RewardLabel : public Component {
 protected:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  /// Areas are shares of the screen.
  float Clutter(Rect area) const;

  Ref<Transform> _plate;
  /// Drawn pointing down; it is turned towards the target.
  Ref<Transform> _pointer;
  Vec2 _size{1};
  /// From the target's middle to the plate's edge.
  float _gap = 0.3f;
  /// The part of the screen that is clear of the turret and the controls.
  Rect _free{Vec2(0), Vec2(1)};

  std::optional<Rect> _area;
};

}  // namespace Game::Bounce
