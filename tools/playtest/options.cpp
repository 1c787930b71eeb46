/*
 * Reads arguments in order into the fields of `Options`, where a later value replaces an earlier
 * one. `OptionsIn` finds further arguments inside a script's text, which can be passed to the same
 * `Read`.
 */
#include "playtest/options.h"

#include <sstream>
#include <stdexcept>

#include "hosts/inspection/words.h"

namespace {

constexpr const char* kUsage =
    "usage: playtest [--data DIR] [--size WxH] [--seed N] [--rate FPS] [--scene NAME] SCRIPT|-";
constexpr std::string_view kOptionsMark = "# options:";

[[noreturn]] void Refuse(const std::string& reason) {
  throw std::runtime_error(reason + "\n" + kUsage);
}

}  // namespace

void Options::Read(const std::vector<std::string>& arguments) {
  for (size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    const bool isLast = index + 1 == arguments.size();
    // A lone `-` has just one dash, and so is taken as the script.
    if (argument.starts_with("--")) {
      if (isLast) Refuse(argument + " has no value");
      // Steps over the value, so that the loop does not take it for a script.
      Set(argument, arguments[++index]);
    } else if (script.empty() || script == argument) {
      // Naming the same script again is accepted, which lets the same arguments be read twice.
      script = argument;
    } else {
      Refuse("only one script can be played");
    }
  }
  if (script.empty()) Refuse("no script is named");
}

void Options::Set(const std::string& option, const std::string& value) {
  if (option == "--data") {
    dataFolder = value;
  } else if (option == "--size") {
    // Text that is no pair becomes 0 by 0, which the next check refuses.
    size = ToPair(value, 'x').value_or(Vec2(0));
    if (size.x < 1 || size.y < 1) Refuse(value + " is no size");
  } else if (option == "--seed") {
    seed = static_cast<uint64_t>(ParseAmount(value));
  } else if (option == "--rate") {
    rate = static_cast<int>(ParseAmount(value));
    if (rate < 1) Refuse(value + " is no frame rate");
  } else if (option == "--scene") {
    scene = value;
  } else {
    Refuse(option + " is no option");
  }
}

std::vector<std::string> OptionsIn(const std::string& scriptText) {
  std::istringstream lines(scriptText);
  for (std::string line; std::getline(lines, line);) {
    // Only the first marked line counts, and the mark must start it.
    if (line.starts_with(kOptionsMark)) return SplitWords(line.substr(kOptionsMark.size()));
  }
  return {};
}
