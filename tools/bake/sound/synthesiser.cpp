/*
 * Builds a sound by adding every strike of every voice into one buffer, then running the effects
 * over the sum. All randomness comes from hashes of the recipe's seed, voice names and strike
 * numbers, so renaming a voice changes its noise but reordering voices does not. Loops wrap round
 * instead of being cut or faded.
 */
#include "bake/sound/synthesiser.h"

#include "bake/sound/effects.h"
#include "bake/sound/oscillator.h"
#include "bake/sound/strike.h"

namespace bake {
namespace {

/// How long a loop runs through the effects before their tails count as settled.
constexpr double kLoopSettleSeconds = 4;
/// How far full jitter may detune a strike.
constexpr double kJitterDetune = 0.15;

/// What runs past the end is cut off or, in a loop, comes round to the start.
void MixIn(Samples& mix, const Samples& samples, std::size_t start, double gain, bool loop) {
  for (std::size_t i = 0; i < samples.size() && (loop || start + i < mix.size()); ++i) {
    // In a loop of 10 samples, five that start at 8 land on 8, 9, 0, 1 and 2; otherwise the last
    // three are dropped.
    mix[(start + i) % mix.size()] += samples[i] * gain;
  }
}

void MixVoice(Samples& mix, const Recipe& recipe, const Voice& voice) {
  const Repeat& repeat = voice.repeat;
  for (int i = 0; i < repeat.count; ++i) {
    const std::uint64_t seed =
        Hash(std::to_string(recipe.seed) + " " + voice.name + " " + std::to_string(i));
    const auto jitter = [&](int aspect) {
      // The first strike stays exact. The inverted seed keeps jitter apart from the noise that the
      // strike draws from `seed`.
      return i == 0 ? 0 : repeat.jitter * Noise(~seed, aspect);
    };
    // Full jitter moves a strike by up to half an interval either way.
    const double start = voice.start + repeat.interval * (i + jitter(0) / 2);
    const double gain = voice.gain * std::pow(repeat.gain, i) * (1 + jitter(1) / 2);
    const double pitch = voice.pitch * std::pow(repeat.pitch, i) * (1 + jitter(2) * kJitterDetune);
    const Strike strike(recipe, voice, recipe.pitch * pitch, seed);
    MixIn(mix, strike.Render(), ToSamples(start * recipe.stretch), gain, recipe.loop);
  }
}

void ApplyEffects(Samples& samples, const Recipe& recipe) {
  Drive(samples, recipe.drive);
  AddEcho(samples, recipe.echo);
  AddReverb(samples, recipe.reverb);
  RemoveRumble(samples);
}

void ApplyEffectsToLoop(Samples& loop, const Recipe& recipe) {
  Samples rounds;
  while (rounds.size() < ToSamples(kLoopSettleSeconds) + loop.size()) {
    rounds.insert(rounds.end(), loop.begin(), loop.end());
  }
  ApplyEffects(rounds, recipe);
  // A loop of 1.5 s is played four times, and the last round already carries the tails of the
  // others.
  loop.assign(rounds.end() - loop.size(), rounds.end());
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
  Samples mix(std::max<std::size_t>(1, ToSamples(recipe.length * recipe.stretch)));
  for (const Voice& voice : recipe.voices) MixVoice(mix, recipe, voice);
  if (recipe.loop) {
    ApplyEffectsToLoop(mix, recipe);
  } else {
    ApplyEffects(mix, recipe);
    FadeOut(mix);
  }
  Normalise(mix, recipe.gain);
  return mix;
}

}  // namespace bake
