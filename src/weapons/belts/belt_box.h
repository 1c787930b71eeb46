#pragma once

#include "engine/scene/game_object.h"

/// The box that a belt hangs from. It keeps level with the belt, and falls after one that is
/// snatched away at once.
class BeltBox : public Component {
 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnLateFrame() override;

 private:
  Ref<Transform> _belt;
  /// In units a second.
  float _fallSpeed = 0;
};
