#include "bake/sound/oscillator.h"

#include <algorithm>
#include <numbers>

#include "bake/sound/samples.h"

namespace bake {
namespace {

/// A rising saw whose jump is rounded over one sample each way, which keeps it from aliasing.
double Saw(double phase, double step) {
  const double raw = 2 * phase - 1;
  if (phase < step) return raw + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return raw - std::pow(1 - (1 - phase) / step, 2);
  return raw;
}

}  // namespace

double Noise(std::uint64_t seed, std::uint64_t index) {
  std::uint64_t bits = seed + (index + 1) * 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return std::ldexp(static_cast<double>(bits >> 11), -52) - 1;
}

double Oscillator::Step(double frequency, double white) {
  constexpr double kBrownMemory = 0.99;
  const double step = std::min(frequency / kSampleRate, 0.5);
  const double phase = _phase;
  _phase = std::fmod(_phase + step, 1);
  switch (_wave) {
    case Wave::White:
      return white;
    case Wave::Pink:
      return Pink(white);
    case Wave::Brown:
      return _slow = kBrownMemory * _slow + white;
    case Wave::Crackle:
      return std::abs(white) < step ? white / step : 0;
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1) - 0.5);
    case Wave::Saw:
      return Saw(phase, step);
    case Wave::Square:
      return Saw(std::fmod(phase + 0.5, 1), step) - Saw(phase, step);
  }
  return 0;
}

/// Three leaky sums, each a decade above the last, add up to a slope of 3 dB an octave.
double Oscillator::Pink(double white) {
  _slow += 0.004 * (white * 20 - _slow);
  _medium += 0.04 * (white * 6.3 - _medium);
  _fast += 0.33 * (white * 2 - _fast);
  return _slow + _medium + _fast + white * 0.4;
}

}  // namespace bake
