// A new level of the mini-game must be made within one frame.

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "bounce/level/level_manager.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"
#include "hosts/headless/player.h"

namespace {

using Game::Bounce::LevelGenerator;
using Game::Bounce::LevelManager;

/// The frame in which the level's objects are placed, created and stored.
void NewBounceLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  HeadlessHost host;
  std::optional<Engine> engine;
  Player player(host, engine);
  player.Launch("Bounce");
  LevelManager::SetCompletedLevel(level - 1);
  double worst = 0;
  for (auto _ : state) {
    Preferences::DeleteKey(LevelGenerator::GetLevelSaveKey(level));
    Scenes::Load("Bounce");
    std::chrono::duration<double> frame{};
    while (!LevelGenerator::IsLevelSaved(level)) {
      const auto start = std::chrono::steady_clock::now();
      player.Step();
      frame = std::chrono::steady_clock::now() - start;
    }
    state.SetIterationTime(frame.count());
    worst = std::max(worst, frame.count());
  }
  state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(NewBounceLevel)
    ->Arg(100)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
