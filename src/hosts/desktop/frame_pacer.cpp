#include "hosts/desktop/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::WaitForFrame(int targetRate) {
  if (targetRate > 0) {
    // A late frame is not made up for, so a display at the target rate is never slept past.
    _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / targetRate, Clock::now());
    std::this_thread::sleep_until(_due);
  }
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}
