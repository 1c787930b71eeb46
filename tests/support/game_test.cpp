/*
 * Fits the engine's screen to the player's and runs scripts passed as text.
 */
#include "support/game_test.h"

#include <sstream>

#include "engine/screen.h"
#include "hosts/headless/script/script_runner.h"
#include "hosts/native/baked_folder.h"

GameTest::GameTest() { Screen::Resize(player.screenSize.x, player.screenSize.y); }

std::string GameTest::Run(const std::string& script) {
  const std::filesystem::path journeys = FindBakedFolder("baked") + "/../../tests/journeys";
  std::ostringstream out;
  // `inline` takes the place of a script's file name, which puts the script in the journeys folder
  // for its includes.
  ScriptRunner(player, out).Run(ParseScript(script, journeys.lexically_normal() / "inline"));
  return out.str();
}
