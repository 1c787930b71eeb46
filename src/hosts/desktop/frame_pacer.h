#pragma once

#include <chrono>

/// Measures frames and holds them to a target rate, whether or not the display's own rate does.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one. Without a
  /// positive `targetRate` nothing but the display sets the pace.
  float WaitForFrame(int targetRate);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _last = Clock::now();
  Clock::time_point _due = _last;
};
