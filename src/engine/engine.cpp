/*
 * Runs the game on one host, frame by frame. `Step` advances the shared clock first, because
 * everything after it reads its time from there; input, fixed steps, frame hooks, routines, layout
 * and drawing then follow in a set order. The constructor claims the single host slot, and the
 * destructor frees it.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/application.h"
#include "engine/audio/audio_mixer.h"
#include "engine/errors.h"
#include "engine/game_time.h"
#include "engine/guarded.h"
#include "engine/input/input_device.h"
#include "engine/main_thread.h"
#include "engine/physics/collider_presses.h"
#include "engine/preferences/preference_store.h"
#include "engine/random.h"
#include "engine/render/rendering.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/frame_hooks.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_input.h"

namespace {

Host* currentHost = nullptr;

void AdvanceClock(float seconds) {
  GameClock& clock = Shared<GameClock>();
  // A stall is cut short: a frame of 0.5 s counts as 0.1 s, about five fixed steps at scale 1. A
  // negative time counts as 0.
  clock.unscaledDelta = std::clamp(seconds, 0.f, Time::kMaxDelta);
  clock.delta = clock.unscaledDelta * clock.scale;
  clock.unscaledNow += clock.unscaledDelta;
  clock.now += clock.delta;
  clock.fixedBacklog += clock.delta;
  ++clock.frame;
}

// Spends the backlog in whole steps and carries the rest over: 0.05 s gives two steps and leaves
// 0.01 s. `clock.delta` holds the fixed delta meanwhile, so `Time::Delta()` is right inside a
// step, and gets the frame's value back at the end.
void RunFixedSteps() {
  GameClock& clock = Shared<GameClock>();
  const float frameDelta = std::exchange(clock.delta, Time::kFixedDelta);
  while (clock.fixedBacklog >= Time::kFixedDelta) {
    clock.fixedBacklog -= Time::kFixedDelta;
    Shared<FrameHooks>().RunFixedStep();
    Shared<Scheduler>().Resume(RoutinePhase::FixedStep);
    Shared<FrameHooks>().RunFirstFrame();
  }
  clock.delta = frameDelta;
}

}  // namespace

Host& Host::Current() {
  if (!currentHost) throw InvalidOperation("No engine is running");
  return *currentHost;
}

Engine::Engine(Host& host) {
  if (currentHost) throw InvalidOperation("An engine is already running");
  currentHost = &host;
  Shared<GameClock>().startedAt = host.WallClock().sinceUnixEpoch;
  Random::Seed(host.RandomSeed());
  Rendering::SetOverlayPainter(Ui::Paint);
}

// The host is let go last, so `Host::Current()` still works while objects are destroyed. Posted
// work is dropped after that destruction, which also catches what was posted during it.
Engine::~Engine() {
  Shared<World>().DestroyAll();
  detail::ReleaseShared();
  MainThread::DropPosted();
  currentHost = nullptr;
}

void Engine::Step(float seconds) {
  AdvanceClock(seconds);
  Shared<AudioMixer>().Advance(Time::UnscaledDelta());
  Shared<InputDevice>().BeginFrame(Time::UnscaledDelta());
  MainThread::RunPosted();
  Scenes::AdvanceLoads();
  Ui::DispatchInput();
  Shared<FrameHooks>().RunFirstFrame();
  Shared<ColliderPresses>().Dispatch();
  RunFixedSteps();
  Shared<FrameHooks>().RunFrame();
  Shared<Scheduler>().Resume(RoutinePhase::Frame);
  ClipPlayer::StepAll();
  Ui::LayOut();
  Shared<FrameHooks>().RunLateFrame();
  Shared<World>().FinishDestruction();
  Rendering::DrawFrame();
  Shared<Scheduler>().Resume(RoutinePhase::EndOfFrame);
  // Gets the real frame time, not the clamped one.
  Shared<PreferenceStore>().Advance(seconds);
}

void Engine::SetPaused(bool paused) {
  // Stores the new state and stops if nothing changed, so repeated calls raise no second event.
  if (paused == std::exchange(_paused, paused)) return;
  // Guarded, so a listener's exception can't keep the audio from being paused.
  Guarded(nullptr, [paused] { Application::PauseChanged().Raise(paused); });
  Shared<AudioMixer>().SetPaused(paused);
  if (!paused) return;
  Shared<InputDevice>().CancelAll();
  Shared<PreferenceStore>().Flush();
}
