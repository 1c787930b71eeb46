#pragma once

#include <cstdint>

/// A stream of random numbers that is the same, for one seed, on every host.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  /// Within [0, 1).
  float Value();
  /// Both ends included.
  float Range(float min, float max);
  /// `max` excluded; `min` when the range is empty.
  int Range(int min, int max);

 private:
  uint32_t Next();

  uint64_t _state;
};

/// The game's random source, seeded by the host. What is only seen or heard keeps a stream of its
/// own, so that it can't change how a run plays.
namespace Random {

void Seed(uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);

}  // namespace Random
