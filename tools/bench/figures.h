#pragma once

#include <benchmark/benchmark.h>

#include "bench/rig/samples.h"

/// Has `bench` run `measure` once and print what it returns. The time in front of the figures is
/// only how long that took.
inline bool AddFigures(const char* name, Figures (*measure)()) {
  const auto run = [measure](benchmark::State& state) {
    for (auto _ : state) {
      try {
        for (const auto& [figure, value] : measure()) state.counters[figure] = value;
      } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
      }
    }
  };
  return benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

#define FIGURES(name)                                   \
  Figures name();                                       \
  const bool k##name##Added = AddFigures(#name, &name); \
  Figures name()
