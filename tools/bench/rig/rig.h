#pragma once

#include "bench/rig/bench_host.h"
#include "bench/rig/bench_screen.h"
#include "bench/rig/samples.h"
#include "hosts/headless/player.h"

/// What the frames of a stretch of play cost. Times are milliseconds.
struct FrameCosts {
  /// Processor time, which other work on the machine hardly changes.
  Samples mainThread;
  Samples allThreads;
  Samples wall;
  Samples drawCalls;

  /// What a player would feel. The processor times tell a busy machine from a slow frame.
  Figures Felt() const;
};

enum class Frames {
  /// A frame ends at its list of draw calls.
  Composed,
  Rasterised,
};

/// What a `Rig` plays on, and so must exist before it.
struct RigDevice {
  BenchHost host;
  std::optional<BenchScreen> screen;
  std::optional<Engine> engine;
};

/// Plays the real game and measures its frames.
class Rig : private RigDevice, public Player {
 public:
  /// Starts on an empty store and plays as far as the menu.
  explicit Rig(Frames frames);

  /// Plays a script, whose includes count from tests/journeys.
  void Run(const std::string& script);
  /// From the menu to the workshop with this weapon, and back.
  void Open(const std::string& weaponId);
  void Leave();

  /// Only what `play` does inside frames is counted.
  FrameCosts Measure(const std::function<void()>& play);
  FrameCosts Measure(const std::string& script) {
    return Measure([&] { Run(script); });
  }

  /// Outside `Measure`, only one frame in so many is drawn.
  static constexpr int kFramesPerIdleDrawing = 8;

 private:
  void PlayFrame() override;
  void PlayMeasuredFrame();

  FrameCosts* _costs = nullptr;
  int _frame = 0;
};
