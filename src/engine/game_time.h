#pragma once

#include <chrono>
#include <cstdint>

#include "engine/host.h"
#include "engine/shared.h"

/// The game's clock, which only the engine advances.
struct GameClock {
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  double now = 0;
  double unscaledNow = 0;
  /// Scaled time that no fixed step has covered yet.
  double fixedBacklog = 0;
  uint64_t frame = 0;
  /// The host's wall clock when the engine started.
  std::chrono::microseconds startedAt{};
};

/// Game time, in seconds.
namespace Time {

inline constexpr float kFixedDelta = 0.02f;
inline constexpr float kMaxDelta = 0.1f;

/// This frame's scaled time; `kFixedDelta` during a fixed step.
inline float Delta() { return Shared<GameClock>().delta; }
inline float UnscaledDelta() { return Shared<GameClock>().unscaledDelta; }
inline double Now() { return Shared<GameClock>().now; }
inline double UnscaledNow() { return Shared<GameClock>().unscaledNow; }
inline uint64_t Frame() { return Shared<GameClock>().frame; }
/// Real seconds since the game started, by the host's clock: unlike the game's own, it runs on
/// through slow frames and in the background.
inline double RealSinceStart() {
  const auto since = Host::Current().WallClock().sinceUnixEpoch - Shared<GameClock>().startedAt;
  return std::chrono::duration<double>(since).count();
}
/// How far, from 0 to 1, this frame lies past the last fixed step.
inline float FixedStepFraction() {
  return static_cast<float>(Shared<GameClock>().fixedBacklog) / kFixedDelta;
}

inline float Scale() { return Shared<GameClock>().scale; }
/// Takes effect from the next frame.
inline void SetScale(float scale) { Shared<GameClock>().scale = scale; }

}  // namespace Time
