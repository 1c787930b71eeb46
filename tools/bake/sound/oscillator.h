#pragma once

#include <cstdint>

#include "bake/sound/recipe.h"

namespace bake {

/// A number from -1 to 1 that depends only on its arguments.
double Noise(std::uint64_t seed, std::uint64_t index);

/// Makes a wave, sample by sample.
class Oscillator {
 public:
  explicit Oscillator(Wave wave) : _wave(wave) {}

  /// The next sample. Tones have the frequency, and a crackle that many pops a second;
  /// the noises are shaped from `white`.
  double Step(double frequency, double white);

 private:
  double Pink(double white);

  Wave _wave;
  double _phase = 0;
  double _slow = 0, _medium = 0, _fast = 0;
};

}  // namespace bake
