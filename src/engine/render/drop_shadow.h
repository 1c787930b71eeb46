#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

/// Makes the sprites on and below its object cast one soft shadow on all that lies behind them.
/// Several of these share a single shadow, which takes the look of the farthest.
class DropShadow : public Component {
 public:
  /// Lengths are pixels of a screen 1080 high.
  struct Look {
    Vec2 offset{14, -34};
    float blur = 14;
    Color color{0.02f, 0.1f, 0.16f, 0.38f};
  };

  /// The enabled one on or above that object, or null.
  static const DropShadow* Above(const Transform& transform);

  const Look& GetLook() const { return _look; }

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Look _look;
};
