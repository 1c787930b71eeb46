#pragma once

#include "engine/host.h"

/// One run of the game on a host. Only one exists at a time; all that the run made ends with it.
class Engine {
 public:
  explicit Engine(Host& host);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Plays one frame that took `seconds` of real time.
  void Step(float seconds);

  /// The game goes to the background (true) or comes back (false). No frame is played in between.
  void SetPaused(bool paused);

 private:
  bool _paused = false;
};
