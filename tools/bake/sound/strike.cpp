/*
 * Renders one strike of a voice: a source, then filters, envelope and drive. The constructor
 * settles the length first, because glides, loop fitting and buffers all depend on it. Times in
 * the recipe are unstretched, so Time divides the stretch out again before comparing with them. An
 * endless voice is made to repeat exactly after `_period` samples, and just its second round is
 * kept.
 */
#include "bake/sound/strike.h"

#include <algorithm>
#include <numbers>

#include "bake/sound/effects.h"
#include "bake/sound/oscillator.h"
#include "bake/sound/synthesiser.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

// Keeps references, so the recipe and voice must outlive the strike. Duration runs while the
// members are being set and may use only the recipe and voice, which are declared first.
Strike::Strike(const Recipe& recipe, const Voice& voice, double pitch, std::uint64_t seed)
    : _recipe(recipe),
      _voice(voice),
      _pitch(pitch),
      _seed(seed),
      _endless(recipe.loop && !voice.decay && !voice.sound && voice.modes.empty()),
      _period(ToSamples(Duration() * recipe.stretch)),
      // An endless voice runs twice: the first round lets the filters settle.
      _count(_endless ? 2 * _period : _period) {}

Samples Strike::Render() const {
  Samples samples = _voice.sound ? PlayOtherSound() : _voice.modes.empty() ? Oscillate() : Ring();
  ApplyFilters(samples);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= Envelope(i);
  if (_endless) samples.erase(samples.begin(), samples.begin() + _period);
  // Called even without drive, because it is also what normalises the strike.
  Drive(samples, _voice.drive);
  return samples;
}

double Strike::Duration() const {
  // An explicit decay wins over the length of a nested sound or of the modes.
  if (_voice.decay) return _voice.attack + _voice.hold + *_voice.decay;
  if (_voice.sound) return _voice.sound->length * _voice.sound->stretch;
  if (_voice.modes.empty()) return _recipe.length;
  double longest = 0;
  for (const Mode& mode : _voice.modes) longest = std::max(longest, mode.decay);
  return longest;
}

double Strike::At(const Glide& glide, std::size_t index) const {
  const double time = Time(_endless ? index % _period : index);
  const double progress = std::min(1.0, time / _voice.glide.value_or(Time(_period)));
  const double place = progress * static_cast<double>(glide.size() - 1);
  const auto from = static_cast<std::size_t>(place);
  const std::size_t to = std::min(from + 1, glide.size() - 1);
  // Moves by ratio, so that equal times give equal musical intervals: halfway from 880 to 220 Hz
  // is 440, not 550. The strike's pitch scales filter cutoffs as well as tones.
  return _pitch * glide[from] * std::pow(glide[to] / glide[from], place - from);
}

double Strike::Swing(const Wobble& wobble, std::size_t index) const {
  return wobble.depth * std::sin(kTurn * FitToLoop(wobble.rate) * ToSeconds(index));
}

double Strike::FitToLoop(double frequency) const {
  if (!_endless) return frequency;
  const double seconds = ToSeconds(_period);
  // Rounds to whole cycles, at least one: 2.3 Hz over a 2 s loop makes 4.6 cycles, so 5 are used,
  // at 2.5 Hz.
  return std::max(1.0, std::round(frequency * seconds)) / seconds;
}

double Strike::Envelope(std::size_t index) const {
  const double level = 1 + Swing(_voice.tremolo, index);
  const double time = Time(index);
  // An attack would leave a dip at the seam of the loop, so endless voices have none.
  if (_endless) return level;
  if (time < _voice.attack) return level * std::pow(time / _voice.attack, 2);
  const double decaying = time - _voice.attack - _voice.hold;
  return _voice.decay && decaying > 0 ? level * Decayed(decaying, *_voice.decay) : level;
}

Samples Strike::Oscillate() const {
  Samples frequencies(_period);
  double mean = 0;
  for (std::size_t i = 0; i < _period; ++i) {
    frequencies[i] = At(_voice.frequency, i) * (1 + Swing(_voice.vibrato, i));
    mean += frequencies[i] / _period;
  }
  // One factor for all frequencies makes the cycles of a round whole while keeping the shape of
  // the glide and vibrato.
  const double tuning = FitToLoop(mean) / mean;
  Oscillator oscillator(_voice.wave);
  Samples samples(_count);
  for (std::size_t i = 0; i < _count; ++i) {
    // Both rounds get the same noise, or the end would not meet the start.
    samples[i] = oscillator.Step(frequencies[i % _period] * tuning, Noise(_seed, i % _period));
  }
  return samples;
}

Samples Strike::Ring() const {
  Samples samples(_count);
  for (const Mode& mode : _voice.modes) {
    const double frequency = mode.frequency * _pitch;
    // A mode at 16000 Hz or above would fold back as a false lower tone.
    if (frequency >= kSampleRate / 2) continue;
    double phase = 0;
    for (std::size_t i = 0; i < _count; ++i) {
      samples[i] += mode.gain * Decayed(Time(i), mode.decay) * std::sin(phase);
      // Adding up the phase lets vibrato bend the pitch without jumps.
      phase += kTurn * frequency * (1 + Swing(_voice.vibrato, i)) / kSampleRate;
    }
  }
  return samples;
}

Samples Strike::PlayOtherSound() const {
  Recipe other = *_voice.sound;
  other.pitch *= _pitch;
  other.stretch *= _recipe.stretch;
  // Gives each repeat of the nested sound its own noise.
  other.seed ^= static_cast<int>(_seed);
  Samples samples = Synthesise(other);
  // Cuts the sound, or pads it with silence, when the voice sets its own decay.
  samples.resize(_count);
  return samples;
}

void Strike::ApplyFilters(Samples& samples) const {
  const auto apply = [&](const Glide& cutoff, double Filter::Bands::*band) {
    if (cutoff.empty()) return;
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = filter.Step(samples[i], At(cutoff, i), _voice.resonance).*band;
    }
  };
  apply(_voice.lowpass, &Filter::Bands::low);
  apply(_voice.bandpass, &Filter::Bands::band);
  apply(_voice.highpass, &Filter::Bands::high);
}

}  // namespace bake
