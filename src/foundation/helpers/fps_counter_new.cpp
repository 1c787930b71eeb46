/*
 * Averages the rounded rates of sixty frames, dropping the fraction.
 */
#include "foundation/helpers/fps_counter_new.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/game_time.h"

namespace {
constexpr int kFramesPerReading = 60;
}

void FPSCounterNew::Describe(Fields& fields) { fields.Add("fpsText", fpsText); }

void FPSCounterNew::OnFrame() {
  // A frame without elapsed time would divide by zero, so it is left out of the count.
  if (Time::UnscaledDelta() <= 0) return;
  _totalFPS += static_cast<int>(std::lrint(1 / Time::UnscaledDelta()));
  if (++_frameCount < kFramesPerReading) return;
  fpsText->SetText("FPS : " + std::to_string(_totalFPS / kFramesPerReading));
  _frameCount = _totalFPS = 0;
}
