// What a frame of real content costs, up to its list of draw calls: nothing is rasterised.

#include "bench/measure_frames.h"
#include "engine/render/rendering.h"
#include "hosts/headless/player.h"

namespace {

constexpr int kSettleSeconds = 10;

void SteadyFrame(benchmark::State& state, const char* scene) {
  HeadlessHost host;
  std::optional<Engine> engine;
  Player player(host, engine);
  player.Launch(scene);
  player.afterFrame = [] { Rendering::ComposeScreen(); };
  player.Wait(kSettleSeconds);
  MeasureFrames(state, [&] { player.Step(); });
  state.counters["draw_calls"] = static_cast<double>(Rendering::ComposeScreen().Draws().size());
}
BENCHMARK_CAPTURE(SteadyFrame, Showcase, "Showcase")->Unit(benchmark::kMicrosecond);

}  // namespace
