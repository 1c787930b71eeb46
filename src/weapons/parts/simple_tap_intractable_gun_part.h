#pragma once

#include "weapons/parts/simple_intractable_gun_part.h"

/// A part that only reports the taps on its own object.
class SimpleTapIntractableGunPart : public SimpleIntractableGunPart {
 public:
  Event<SimpleTapIntractableGunPart&> Tapped;

  TapInteractionDetector* GetTapInteractionDetector() const { return _detector; }

 protected:
  void OnFirstFrame() override {
    _detector = AddTapDetector(GetGameObject(), [this] { Tapped.Raise(*this); });
  }

 private:
  TapInteractionDetector* _detector = nullptr;
};
