/*
 * Plays one script, from a file or standard input, on a headless engine. Settings come from the
 * command line and from the script's own text, and an exception ends the program with a message
 * and exit code 1.
 */
#include <iostream>
#include <iterator>

#include "engine/files.h"
#include "hosts/headless/script/script_runner.h"
#include "playtest/options.h"

namespace {

std::string ReadInput() { return {std::istreambuf_iterator<char>(std::cin), {}}; }

void Play(const std::vector<std::string>& arguments) {
  Options options;
  options.Read(arguments);
  const bool piped = options.script == "-";
  const std::string text = piped ? ReadInput() : ReadFile(options.script);
  const Script script = ParseScript(text, piped ? "stdin" : options.script);
  options.Read(OptionsIn(text));
  // With `--rate 60` in the script and `--rate 30` here, the rate ends up as 30.
  options.Read(arguments);  // the command line has the last word

  HeadlessHost host(options.dataFolder);
  host.seed = options.seed;
  std::optional<Engine> engine;
  Player player(host, engine);
  player.screenSize = options.size;
  player.frameRate = options.rate;

  ErrorTrap errorsOutsideScript;
  player.Launch(options.scene);
  errorsOutsideScript.Check();
  ScriptRunner(player, std::cout).Run(script);
  // Destroyed before the last check, so that errors during teardown are noticed too.
  engine.reset();
  errorsOutsideScript.Check();
}

}  // namespace

int main(int count, char** arguments) {
  try {
    Play({arguments + 1, arguments + count});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
