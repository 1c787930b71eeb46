/*
 * Reshapes a whole buffer of samples in place, one pass per effect. Echo and reverb feed their
 * delay lines with their own filtered output, so each round trip loses more treble. Within a step
 * a line's Output must be read before Push, which overwrites that oldest sample. Filter and
 * DelayLine carry state from sample to sample, so each signal needs its own instance, fed in
 * order.
 */
#include "bake/sound/effects.h"

#include <algorithm>
#include <numbers>

namespace bake {
namespace {

class DelayLine {
 public:
  // At least one slot, since Push takes a remainder by the size.
  explicit DelayLine(double seconds) : _samples(std::max<std::size_t>(1, ToSamples(seconds))) {}

  // The delay after rounding to whole samples, which is what a wall's feedback must match.
  double Delay() const { return ToSeconds(_samples.size()); }
  double Output() const { return _samples[_next]; }
  void Push(double sample) {
    _samples[_next] = sample;
    _next = (_next + 1) % _samples.size();
  }

  /// Smears a sample in time without colouring it.
  double Diffuse(double input) {
    constexpr double kFeedback = 0.6;
    const double fed = input + kFeedback * Output();
    // An all-pass: a lone 1 leaves as -0.6 at once, then 0.64 and 0.384 one and two delays later.
    const double output = Output() - kFeedback * fed;
    Push(fed);
    return output;
  }

 private:
  Samples _samples;
  std::size_t _next = 0;
};

/// Delay lines that feed one another, like the walls of a room.
class Room {
 public:
  explicit Room(const Reverb& reverb) : _lowpass(reverb.lowpass) {
    // No two lengths share a factor, so that their echoes never line up into a tone.
    for (const double delay : {0.0031, 0.0047, 0.0079, 0.0113}) {
      _diffusers.emplace_back(delay * reverb.size);
    }
    for (const double delay : {0.0233, 0.0293, 0.0359, 0.0419, 0.0479, 0.0547, 0.0617, 0.0719}) {
      const DelayLine line(delay * reverb.size);
      // Each wall loses what its own length calls for, so all die away together: 0.0233 s with a
      // decay of 1 s keeps about 0.85 per pass.
      _walls.push_back({line, Filter(), Decayed(line.Delay(), reverb.decay)});
    }
  }

  double Step(double input) {
    for (DelayLine& diffuser : _diffusers) input = diffuser.Diffuse(input);
    double sum = 0;
    for (Wall& wall : _walls) {
      wall.reflected = wall.damping.Step(wall.line.Output(), _lowpass).low * wall.feedback;
      sum += wall.reflected;
    }
    const double count = static_cast<double>(_walls.size());
    double sign = 1;
    for (Wall& wall : _walls) {
      // Taking off twice the mean keeps the energy: a lone reflection of 1 among eight walls
      // returns as 0.75 and seven times -0.25, whose squares add up to 1. The sum must therefore
      // be complete before the first push.
      wall.line.Push(sign * input + wall.reflected - 2 * sum / count);
      sign = -sign;
    }
    return sum / std::sqrt(count);
  }

 private:
  struct Wall {
    DelayLine line;
    Filter damping;
    double feedback;
    double reflected = 0;
  };

  double _lowpass;
  std::vector<DelayLine> _diffusers;
  std::vector<Wall> _walls;
};

}  // namespace

Filter::Bands Filter::Step(double input, double cutoff, double resonance) {
  // The tangent below runs to infinity at half the sample rate, so the cutoff stops at 15360 Hz.
  constexpr double kHighestCutoff = 0.48 * kSampleRate;
  const double g = std::tan(std::numbers::pi * std::min(cutoff, kHighestCutoff) / kSampleRate);
  const double damping = 1 / resonance;
  const double high = (input - (damping + g) * _band - _low) / (1 + g * (damping + g));
  const double band = g * high + _band;
  const double low = g * band + _low;
  _band = g * high + band;
  _low = g * band + low;
  return {low, band, high};
}

void Normalise(Samples& samples, double peak) {
  double loudest = 0;
  for (const double sample : samples) loudest = std::max(loudest, std::abs(sample));
  // Silence stays silence instead of being divided by zero.
  if (loudest == 0) return;
  for (double& sample : samples) sample *= peak / loudest;
}

void Drive(Samples& samples, double amount) {
  Normalise(samples);
  if (amount == 0) return;
  // Dividing by tanh(amount) keeps the peak at 1: with an amount of 2, a sample of 0.5 becomes
  // about 0.79.
  for (double& sample : samples) sample = std::tanh(sample * amount) / std::tanh(amount);
}

void AddEcho(Samples& samples, const Echo& echo) {
  if (echo.mix == 0) return;
  DelayLine line(echo.delay);
  Filter damping;
  for (double& sample : samples) {
    const double echoed = damping.Step(line.Output(), echo.lowpass).low;
    // Stored before the echo is mixed in, so that `mix` has no effect on how long the echoes last.
    line.Push(sample + echoed * echo.feedback);
    sample += echoed * echo.mix;
  }
}

void AddReverb(Samples& samples, const Reverb& reverb) {
  if (reverb.mix == 0) return;
  Room room(reverb);
  for (double& sample : samples) sample += room.Step(sample) * reverb.mix;
}

void RemoveRumble(Samples& samples) {
  constexpr double kLowestHeard = 20;
  Filter filter;
  for (double& sample : samples) sample = filter.Step(sample, kLowestHeard).high;
}

void FadeOut(Samples& samples) {
  const std::size_t count = samples.size() / 10;
  for (std::size_t i = 0; i < count; ++i) {
    // The last sample is multiplied by 0 and earlier ones by steadily more; under ten samples
    // nothing fades.
    samples[samples.size() - 1 - i] *= static_cast<double>(i) / count;
  }
}

}  // namespace bake
