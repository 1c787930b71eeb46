#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

enum class Wave { White, Pink, Brown, Crackle, Sine, Triangle, Saw, Square };

/// Frequencies in hertz that a voice glides through, evenly spaced in time; empty for none.
using Glide = std::vector<double>;

/// One ringing frequency of a struck object.
struct Mode {
  double frequency = 0;
  double gain = 1;
  double decay = 0;
};

/// A slow swing of pitch or loudness.
struct Wobble {
  double rate = 0;
  double depth = 0;
};

/// Further strikes of a voice; `gain` and `pitch` multiply from each to the next.
struct Repeat {
  int count = 1;
  double interval = 0.1;
  double gain = 1;
  double pitch = 1;
  double jitter = 0;
};

struct Recipe;

/// One layer of a sound: a source, filters and an envelope. Times are in seconds.
struct Voice {
  std::string name;
  Wave wave = Wave::White;
  /// Another sound, played in place of the wave.
  std::shared_ptr<const Recipe> sound;
  Glide frequency = {440};
  std::vector<Mode> modes;
  Glide lowpass, highpass, bandpass;
  double resonance = 0.707;
  /// How long the glides take; else as long as the voice.
  std::optional<double> glide;
  double start = 0;
  double attack = 0;
  double hold = 0;
  /// Without it the voice lasts as long as the sound.
  std::optional<double> decay;
  Wobble vibrato, tremolo;
  Repeat repeat;
  double pitch = 1;
  double drive = 0;
  double gain = 1;
};

struct Echo {
  double mix = 0;
  double delay = 0.15;
  double feedback = 0.3;
  double lowpass = 2500;
};

struct Reverb {
  double mix = 0;
  double decay = 1;
  double size = 1;
  double lowpass = 4000;
};

/// How to make one sound.
struct Recipe {
  std::vector<Voice> voices;
  double length = 1;
  bool loop = false;
  /// Multiplies every frequency.
  double pitch = 1;
  /// Multiplies the length and every time in the voices.
  double stretch = 1;
  double drive = 0;
  /// The peak of the finished sound.
  double gain = 0.9;
  int seed = 0;
  Echo echo;
  Reverb reverb;
};

/// Reads a recipe that `RecipeBook` has resolved.
Recipe ReadRecipe(const Json& json);

}  // namespace bake
