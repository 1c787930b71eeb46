#pragma once

#include "engine/assets/fields.h"
#include "engine/game_time.h"

/// Spins its object clockwise, at `speed` degrees a second.
class UpdateRotation : public Component {
 protected:
  void Describe(Fields& fields) override { fields.Add("speed", speed); }
  void OnFrame() override { GetTransform().Rotate(-speed * Time::Delta(), kForward); }

  float speed = 0;
};

/// A spinner that turns gently unless told otherwise.
class AutoRotation : public UpdateRotation {
 public:
  AutoRotation() { speed = 50; }

 protected:
  void Describe(Fields& fields) override { fields.Add("_speed", speed); }
};
