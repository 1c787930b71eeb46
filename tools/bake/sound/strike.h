#pragma once

#include <cstdint>

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace bake {

/// One sounding of a voice, which has several when it repeats.
class Strike {
 public:
  Strike(const Recipe& recipe, const Voice& voice, double pitch, std::uint64_t seed);

  /// The strike from its start, with a peak of 1.
  Samples Render() const;

 private:
  double Duration() const;
  double Time(std::size_t index) const { return ToSeconds(index) / _recipe.stretch; }
  double At(const Glide& glide, std::size_t index) const;
  double Swing(const Wobble& wobble, std::size_t index) const;
  double FitToLoop(double frequency) const;
  double Envelope(std::size_t index) const;

  Samples Oscillate() const;
  Samples Ring() const;
  Samples PlayOtherSound() const;
  void ApplyFilters(Samples& samples) const;

  const Recipe& _recipe;
  const Voice& _voice;
  double _pitch;
  std::uint64_t _seed;
  /// Whether the voice runs unbroken through a loop, and so must end as it began.
  bool _endless;
  std::size_t _period;
  std::size_t _count;
};

}  // namespace bake
