// The game's heaviest frame, up to its list of draw calls: belt fire with smoke and a skin.

#include <algorithm>
#include <iostream>

#include "bench/measure_frames.h"
#include "engine/render/rendering.h"
#include "foundation/saves/game_settings.h"
#include "hosts/headless/script/script_runner.h"
#include "hosts/native/baked_folder.h"

namespace {

// Ends once the counter has dropped below 60, so the belt is already firing when measuring starts.
constexpr const char* kDressAndFire = R"(
  include workshop/open.steps BELT_1
  include dressing/begin.steps
  tap random-skin
  include dressing/finish.steps
  press gun-panel/fire
  until gun-panel/counter:*.CurrentBullets < 60
)";

void BeltFireFrame(benchmark::State& state) {
  HeadlessHost host;
  std::optional<Engine> engine;
  // Declared last and so destroyed first, while the host and engine it was given still exist.
  Player player(host, engine);
  player.Launch();
  const std::filesystem::path journeys = FindBakedFolder("baked") + "/../../tests/journeys";
  ScriptRunner(player, std::cout).Run(ParseScript(kDressAndFire, journeys / "inline"));
  GameSettings::SetEnableUnlimitedAmmo(true);

  size_t mostDraws = 0;
  // Set after the script has run, so that frames spent opening and dressing the weapon do not
  // count towards the maximum.
  player.afterFrame = [&] {
    mostDraws = std::max(mostDraws, Rendering::ComposeScreen().Draws().size());
  };
  MeasureFrames(state, [&] { player.Step(); });
  // The most draw calls in any single frame, not an average.
  state.counters["most_draw_calls"] = static_cast<double>(mostDraws);
}
BENCHMARK(BeltFireFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
