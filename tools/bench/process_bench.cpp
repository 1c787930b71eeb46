// What can only be measured on a fresh process.

#include <chrono>
#include <cstdio>

#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/rig/samples.h"
#include "hosts/headless/scratch_folder.h"

namespace {

/// Runs a shell command that prints lines of a name and a number.
Figures FiguresOf(const std::string& command) {
  FILE* output = popen(command.c_str(), "r");
  if (!output) throw std::runtime_error("can't start " + command);
  Figures figures;
  char name[64];
  for (double value = 0; std::fscanf(output, "%63s %lf", name, &value) == 2;) figures[name] = value;
  if (pclose(output) != 0) throw std::runtime_error(command + " has failed");
  return figures;
}

/// Milliseconds from starting the game itself until its first frame is drawn.
double TimeLaunch(const ScratchFolder& home) {
  const std::chrono::duration<double, std::milli> start =
      std::chrono::steady_clock::now().time_since_epoch();
  const std::string command = fmt::format(
      "XDG_DATA_HOME='{0}' XDG_CACHE_HOME='{0}' SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "
      "LD_PRELOAD='{1}' '{2}'",
      home.Path().string(), FIRST_FRAME_PROBE, GAME);
  return FiguresOf(command).at("drawn_at_ms") - start.count();
}

// The first launch finds no store, and none of its shaders in the driver's cache.
FIGURES(Launch) {
  Samples first, later;
  for (int i = 0; i < 5; ++i) {
    const ScratchFolder home;
    first.Add(TimeLaunch(home));
    later.Add(TimeLaunch(home));
  }
  return {{"first_ever_ms", first.Median()}, {"later_ms", later.Median()}};
}

FIGURES(Memory) { return FiguresOf("'" MEMORY_PROBE "'"); }

}  // namespace
