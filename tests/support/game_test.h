#pragma once

#include <string>

#include "hosts/headless/player.h"
#include "hosts/inspection/targets.h"
#include "support/engine_test.h"

/// An engine with a player at it. `player.Launch()` starts the real game, or one scene of it; the
/// player can also work on what a test has spawned. `host` has the wall clock, which moves as the
/// player plays, and the vibrations, links and sounds.
class GameTest : public EngineTest {
 protected:
  GameTest();

  /// Plays a script, whose includes count from tests/journeys, and returns what it printed. A line
  /// that fails throws a `ScriptError`, which ends the test.
  std::string Run(const std::string& script);

  /// A target is `X,Y` or the end of an object's path.
  void Tap(const std::string& target) { player.Tap(TargetPoint(target)); }
  void Drag(const std::string& target, Vec2 pixels, double seconds) {
    player.Drag(TargetPoint(target), pixels, seconds);
  }

  Player player{host, engine};
};
