#pragma once

#include <cmath>
#include <vector>

namespace bake {

constexpr int kSampleRate = 32000;

/// Mono sound, with full scale at 1.
using Samples = std::vector<double>;

inline std::size_t ToSamples(double seconds) { return std::lround(seconds * kSampleRate); }
inline double ToSeconds(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }

/// What is left after `time` of something that dies away by 60 dB in `decay` seconds.
inline double Decayed(double time, double decay) { return std::pow(0.001, time / decay); }

}  // namespace bake
