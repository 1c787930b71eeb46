/*
 * Scales 32-bit draws from a seeded stream into floats and ints. The global functions share one
 * stream, so an extra draw shifts all later results.
 */
#include "engine/random.h"

#include "engine/shared.h"

namespace {
// A float holds each integer up to 2^24 exactly, so `Value` can't round up to 1.
constexpr uint32_t kFloatSteps = 1 << 24;
}

// SplitMix64.
uint32_t RandomStream::Next() {
  uint64_t z = _state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

float RandomStream::Value() { return static_cast<float>(Next() % kFloatSteps) / kFloatSteps; }

float RandomStream::Range(float min, float max) {
  // Dividing by one less than the step count lets the share reach 1, and so `max`.
  const double share = static_cast<double>(Next() % kFloatSteps) / (kFloatSteps - 1);
  return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Scales the draw without a modulo: 2^31 with a span of 6 gives 3.
  return static_cast<int>(min + static_cast<int64_t>((Next() * span) >> 32));
}

void Random::Seed(uint64_t seed) { Shared<RandomStream>() = RandomStream(seed); }
float Random::Value() { return Shared<RandomStream>().Value(); }
float Random::Range(float min, float max) { return Shared<RandomStream>().Range(min, max); }
int Random::Range(int min, int max) { return Shared<RandomStream>().Range(min, max); }
