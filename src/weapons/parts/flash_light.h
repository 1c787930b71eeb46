#pragma once

#include "engine/audio/audio_source.h"
#include "weapons/parts/simple_intractable_gun_part.h"

/// A lamp that a tap switches.
class FlashLight : public SimpleIntractableGunPart {
 public:
  bool ActiveLight() const { return _light->ActiveSelf(); }
  /// The button is pressed out of sight while the light is on.
  void SetActiveLight(bool on);

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFirstFrame() override;

 private:
  Ref<GameObject> _touchGo;
  Ref<GameObject> _button;
  Ref<GameObject> _light;
  Ref<AudioSource> _audioFx;
};
