/*
 * Reads a playtest script line by line into one flat list of commands. Each included file gets a
 * Parser of its own that appends to the same list, and a repeat remembers where its body starts so
 * that its end can copy it. Whatever goes wrong in a line becomes a ScriptError with the line's
 * place and words.
 */
#include "hosts/headless/script/script.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/files.h"
#include "hosts/inspection/words.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxIncludeDepth = 16;

/// Appends the commands of one file to a script.
class Parser {
 public:
  struct Source {
    fs::path file;
    // Empty for the outermost file, else the including line's place and ": ", so a place can read
    // "main:3: part:1".
    std::string includedFrom = {};
    std::vector<std::string> arguments = {};
    int depth = 0;
  };

  Parser(Script& script, Source source) : _script(script), _source(std::move(source)) {}

  void Parse(const std::string& text) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string characters; std::getline(lines, characters);) {
      ScriptLine line{fmt::format("{}{}:{}", _source.includedFrom, _source.file.string(), ++number),
                      {}};
      try {
        line.words = SplitWords(characters);
        // Arguments are filled in after the split, so one with spaces in it stays a single word.
        for (std::string& word : line.words) FillArguments(word);
        if (!line.words.empty()) Add(line);
      } catch (const ScriptError&) {
        // This error already names its own line, further in, and must not be wrapped again.
        throw;
      } catch (const std::exception& error) {
        throw line.Failure(error.what());
      }
    }
    // Checked for each file, so a repeat can't end in another file than it began.
    if (!_repeats.empty()) throw _repeats.back().line.Failure("it has no \"end\"");
  }

 private:
  struct Repeat {
    ScriptLine line;
    // An index, because an iterator would not survive the growth of the script.
    std::size_t firstCommand;
    int times;
  };

  void FillArguments(std::string& word) const {
    for (std::size_t index = 0; index < _source.arguments.size(); ++index) {
      const std::string mark = fmt::format("${}", index + 1);
      const std::string& argument = _source.arguments[index];
      // The search goes on behind the inserted argument, or an argument that contains its own mark
      // would be replaced forever.
      for (auto at = word.find(mark); at != word.npos; at = word.find(mark, at + argument.size())) {
        word.replace(at, mark.size(), argument);
      }
    }
  }

  void Add(const ScriptLine& line) {
    const std::vector<std::string>& words = line.words;
    if (words[0] == "include" && words.size() >= 2) {
      Include(line);
    } else if (words[0] == "repeat" && words.size() == 2) {
      _repeats.push_back({line, _script.size(), static_cast<int>(ParseAmount(words[1]))});
    } else if (words[0] == "end") {
      EndRepeat();
    } else {
      // An include without a file or a repeat without its count lands here too, and ScriptRunner
      // refuses it as unknown.
      _script.push_back(line);
    }
  }

  void Include(const ScriptLine& line) {
    if (_source.depth == kMaxIncludeDepth) throw std::runtime_error("it includes itself");
    const fs::path file = (_source.file.parent_path() / line.words[1]).lexically_normal();
    const Source source{
        file, line.place + ": ", {line.words.begin() + 2, line.words.end()}, _source.depth + 1};
    Parser(_script, source).Parse(ReadFile(file));
  }

  void EndRepeat() {
    if (_repeats.empty()) throw std::runtime_error("there is no \"repeat N\" to end");
    const Repeat& repeat = _repeats.back();
    // The body is copied before it is cut off. With 5 commands before it, a body of 2 and "repeat
    // 3", the script goes from 7 to 5 and then to 11.
    const Script body(_script.begin() + repeat.firstCommand, _script.end());
    _script.resize(repeat.firstCommand);
    for (int time = 0; time < repeat.times; ++time) {
      _script.insert(_script.end(), body.begin(), body.end());
    }
    _repeats.pop_back();
  }

  Script& _script;
  Source _source;
  std::vector<Repeat> _repeats;
};

}  // namespace

ScriptError ScriptLine::Failure(std::string_view reason) const {
  return ScriptError(fmt::format("{}: {}: {}", place, fmt::join(words, " "), reason));
}

Script ParseScript(const std::string& text, const fs::path& file) {
  Script script;
  Parser(script, {file}).Parse(text);
  return script;
}
