/*
 * Drives the game through scripts and, on request, records what each frame costs. Scripts play
 * their frames through `PlayFrame`, which takes the measured path while `_costs` is set and
 * otherwise waits for decoding and draws only now and then. `Measure` sets that pointer around the
 * play it is given.
 */
#include "bench/rig/rig.h"

#include <ctime>
#include <iostream>
#include <thread>

#include <fmt/core.h>

#include "engine/render/rendering.h"
#include "foundation/saves/game_settings.h"
#include "hosts/headless/script/script_runner.h"
#include "hosts/inspection/targets.h"
#include "workshop/review/review_match_calculator.h"

namespace {

class Stopwatch {
 public:
  explicit Stopwatch(clockid_t clock) : _clock(clock), _start(Now()) {}
  double Milliseconds() const { return Now() - _start; }

 private:
  double Now() const {
    timespec time{};
    clock_gettime(_clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  }

  clockid_t _clock;
  double _start;
};

}  // namespace

Figures FrameCosts::Felt() const {
  return {{"median_ms", wall.Median()},
          {"longest_ms", wall.Most()},
          {"cpu_all_threads_median_ms", allThreads.Median()},
          {"cpu_main_thread_longest_ms", mainThread.Most()}};
}

Rig::Rig(Frames frames) : Player(host, engine) {
  // Comes before the first frames are played, since `PlayFrame` draws only if there is a screen.
  if (frames == Frames::Rasterised) screen.emplace();
  Launch();
  GameSettings::SetEnableVibration(true);                   // by which shots are counted
  ReviewMatchCalculator::SetLastReviewed(DateTime::Now());  // so that no form gets in the way
  Run("include to_menu.steps");
}

void Rig::Run(const std::string& script) {
  ScriptRunner(*this, std::cout).Run(ParseScript(script, JOURNEYS "/inline"));
}

void Rig::Open(const std::string& weaponId) {
  Run(fmt::format("include open_weapon.steps {}", weaponId));
}

void Rig::Leave() {
  Run("include workshop/leave.steps");
  if (FindObject("CloseAd")) Run("tapuntil CloseAd CloseAd.active == false");
}

FrameCosts Rig::Measure(const std::function<void()>& play) {
  FrameCosts costs;
  // `PlayMeasuredFrame` adds its samples through this pointer, straight into the local that is
  // returned.
  _costs = &costs;
  play();
  _costs = nullptr;
  return costs;
}

void Rig::PlayFrame() {
  if (_costs) return PlayMeasuredFrame();
  // Waiting here makes every run take the same frames to get anywhere.
  while (host.IsDecoding()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Player::PlayFrame();
  // The counter advances only in unmeasured frames with a screen, so the 8th, 16th and 24th of
  // those are drawn.
  if (screen && ++_frame % kFramesPerIdleDrawing == 0) screen->Render(Rendering::ComposeScreen());
}

void Rig::PlayMeasuredFrame() {
  const Stopwatch wall(CLOCK_MONOTONIC);
  const Stopwatch allThreads(CLOCK_PROCESS_CPUTIME_ID);
  // This clock runs only while the calling thread does, whereas the process clock adds up all
  // threads.
  const Stopwatch mainThread(CLOCK_THREAD_CPUTIME_ID);
  Player::PlayFrame();
  const Frame& frame = Rendering::ComposeScreen();
  if (screen) screen->Render(frame);
  // The samples are taken before the sleep below, which therefore never counts as a cost.
  _costs->mainThread.Add(mainThread.Milliseconds());
  _costs->allThreads.Add(allThreads.Milliseconds());
  _costs->wall.Add(wall.Milliseconds());
  _costs->drawCalls.Add(static_cast<double>(frame.Draws().size()));

  // The decoding thread gets the time that it would have at 60 frames a second, and no more.
  const std::chrono::duration<double, std::milli> rest(1e3 / frameRate - wall.Milliseconds());
  // At 60 frames a second, a frame of 5 ms leaves a rest of 11.7 ms. One longer than 16.7 ms gives
  // a negative rest, and no sleep.
  if (host.IsDecoding()) std::this_thread::sleep_for(rest);
}
