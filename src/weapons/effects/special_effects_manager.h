#pragma once

#include "engine/render/post_process_volume.h"
#include "foundation/bases/singleton.h"

/// Pulses the colour fringes of the whole picture, for blasts and swings.
class SpecialEffectsManager : public Singleton<SpecialEffectsManager> {
 public:
  /// `power` is the peak, from 0 to 1.
  void ChromaticEffect(float power) { StartRoutine(Pulse(power)); }

 protected:
  void Describe(Fields& fields) override;

 private:
  Routine Pulse(float power);
  Routine Fade(float from, float to, float seconds);

  Ref<PostProcessVolume> _volume;
};
