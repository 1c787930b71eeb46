#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

/// How the playtest tool is to run.
struct Options {
  std::string dataFolder;
  Vec2Int size{1280, 720};
  uint64_t seed = 1;
  int rate = 60;
  std::string scene;
  std::string script;

  /// Takes over what these arguments set. Throws, with the usage, for one that is not understood.
  void Read(const std::vector<std::string>& arguments);

 private:
  void Set(const std::string& option, const std::string& value);
};

/// The arguments on a script's `# options:` line.
std::vector<std::string> OptionsIn(const std::string& scriptText);
