#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace bake {

/// A two-pole filter that stays stable while its cutoff moves.
class Filter {
 public:
  struct Bands {
    double low, band, high;
  };

  Bands Step(double input, double cutoff, double resonance = 0.707);

 private:
  double _band = 0;
  double _low = 0;
};

/// Scales the sound so that its loudest sample is `peak`.
void Normalise(Samples& samples, double peak = 1);
/// Normalises, then squashes the peaks: louder and grittier as `amount` grows.
void Drive(Samples& samples, double amount);
void AddEcho(Samples& samples, const Echo& echo);
void AddReverb(Samples& samples, const Reverb& reverb);
/// Takes out the offset and rumble that would use up headroom unheard.
void RemoveRumble(Samples& samples);
/// Ends the sound without a click.
void FadeOut(Samples& samples);

}  // namespace bake
