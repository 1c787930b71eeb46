#pragma once

#include "engine/scene/component.h"

/// Captures the workshop's weapon into the folder "Screenshots" in every frame in which S is held.
class TransparentScreenShot : public Component {
 protected:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  bool UseSimple = false;
};
