#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// A script that can't be read, or a line of it that failed.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ScriptLine {
  std::string place;  // "FILE:LINE", after the places of the lines that included it
  std::vector<std::string> words;

  /// The error to throw when this line fails.
  ScriptError Failure(std::string_view reason) const;
};

/// A playtest script as a flat list of commands: every `include` and `repeat` is spelt out.
using Script = std::vector<ScriptLine>;

/// `file` names the text in errors, and its folder is where included files are looked for.
Script ParseScript(const std::string& text, const std::filesystem::path& file);
