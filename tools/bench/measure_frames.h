#pragma once

#include <benchmark/benchmark.h>

#include "bench/allocations.h"

/// Times `playFrame` and counts what it allocates.
template <class PlayFrame>
void MeasureFrames(benchmark::State& state, PlayFrame playFrame) {
  playFrame();  // the first frame sets things up
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    playFrame();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations_per_frame"] = {static_cast<double>(allocations),
                                             benchmark::Counter::kAvgIterations};
}
