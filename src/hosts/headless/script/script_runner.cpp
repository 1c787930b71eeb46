/*
 * Carries out a script by looking up the first word of each line in one table of commands and
 * calling the member function found there. Run checks all lines against the table before it plays
 * any. The commands act through Player, Monkey, Guide and the inspection functions, and an
 * exception from one is thrown again with the line's place. Errors that the game logs during a
 * frame arrive the same way, through the player's afterFrame.
 */
#include "hosts/headless/script/script_runner.h"

#include <algorithm>
#include <map>
#include <ostream>

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/files.h"
#include "hosts/headless/monkey/guide.h"
#include "hosts/headless/script/meddling.h"
#include "hosts/inspection/query.h"
#include "hosts/inspection/targets.h"
#include "hosts/inspection/words.h"

// The first word of `usage` is the command's name, and its number of words is the number that a
// line must have.
struct ScriptRunner::Command {
  std::string usage;
  void (ScriptRunner::*run)(const Words&);
};

const ScriptRunner::Command& ScriptRunner::CommandFor(const ScriptLine& line) {
  // A new command needs an entry here and a member function that takes the words, of which
  // words[0] is the name.
  static const Command kCommands[] = {
      {"wait SECONDS", &ScriptRunner::Wait},
      {"tap TARGET", &ScriptRunner::Tap},
      {"tapuntil TARGET QUERY OP VALUE", &ScriptRunner::TapUntil},
      {"press TARGET", &ScriptRunner::Press},
      {"move DX DY SECONDS", &ScriptRunner::Move},
      {"release", &ScriptRunner::Release},
      {"finger2 TARGET", &ScriptRunner::OtherFinger},
      {"key NAME", &ScriptRunner::HitKey},
      {"shake", &ScriptRunner::Shake},
      {"background", &ScriptRunner::Background},
      {"foreground", &ScriptRunner::Foreground},
      {"resize WxH", &ScriptRunner::Resize},
      {"restart", &ScriptRunner::Restart},
      {"set QUERY VALUE", &ScriptRunner::Set},
      {"call PATH.Action", &ScriptRunner::Call},
      {"expect QUERY OP VALUE", &ScriptRunner::Expect},
      {"until QUERY OP VALUE", &ScriptRunner::Until},
      {"print QUERY", &ScriptRunner::Print},
      {"tree", &ScriptRunner::Tree},
      {"shot FILE.png", &ScriptRunner::Shot},
      {"record FILE.wav", &ScriptRunner::Record},
      {"monkey SECONDS", &ScriptRunner::PlayAtRandom},
      {"visit PLACE", &ScriptRunner::Visit},
      {"fire", &ScriptRunner::Fire},
  };
  for (const Command& command : kCommands) {
    const Words usage = SplitWords(command.usage);
    if (usage[0] != line.words[0]) continue;
    // "move 10 20" has three words where the usage has four, so it is refused with the usage as
    // its message.
    if (usage.size() != line.words.size()) throw line.Failure("write it as " + command.usage);
    return command;
  }
  throw line.Failure("unknown command");
}

ScriptRunner::ScriptRunner(Player& player, std::ostream& out)
    : _player(player), _out(out), _monkey(player) {
  // Player calls this at the end of each Step, so a logged error breaks off even a long wait at
  // the frame where it happened. It captures `this`, which is why the destructor takes it away.
  _player.afterFrame = [this] { _errors.Check(); };
}

void ScriptRunner::Run(const Script& script) {
  // A slip of the pen shows at once, not after minutes of play.
  for (const ScriptLine& line : script) CommandFor(line);

  for (const ScriptLine& line : script) {
    try {
      (this->*CommandFor(line).run)(line.words);
      // Commands such as `set` and `call` play no frame, so their errors would otherwise surface
      // only at a later line.
      _errors.Check();
    } catch (const std::exception& error) {
      throw line.Failure(error.what());
    }
  }
  // Reached only when every line has passed: a script that fails does not write its recording.
  if (!_recordingFile.empty()) {
    WriteFile(_recordingFile, _player.Device().sounds.Recording().Encode());
  }
}

void ScriptRunner::Wait(const Words& words) { _player.Wait(ParseAmount(words[1])); }
void ScriptRunner::Tap(const Words& words) { _player.Tap(TargetPoint(words[1])); }
void ScriptRunner::Press(const Words& words) { _player.Press(TargetPoint(words[1])); }

void ScriptRunner::TapUntil(const Words& words) {
  constexpr double kPause = 0.5;
  // Holds and Expect read the query, comparison and value at 1 to 3. Leaving out only the
  // command's name puts the target at 0, where they ignore it.
  const Words condition(words.begin() + 1, words.end());
  // The condition is tested before each tap, so none is made if it already holds. With 30 s of
  // patience and pauses of 0.5 s there are at most 60 taps; the frames of the taps themselves are
  // not counted.
  for (double waited = 0; waited < Player::kPatience && !Holds(condition); waited += kPause) {
    Tap(words);
    _player.Wait(kPause);
  }
  // Passes if the condition holds by now, and otherwise fails with the current reading.
  Expect(condition);
}

void ScriptRunner::Move(const Words& words) {
  _player.Move(Vec2(ParseNumber(words[1]), ParseNumber(words[2])), ParseAmount(words[3]));
}

void ScriptRunner::OtherFinger(const Words& words) {
  _player.ToggleOtherFinger(TargetPoint(words[1]));
  // The toggle only pushes the event, so a frame has to follow for the game to take it in.
  _player.Step();
}

void ScriptRunner::Resize(const Words& words) {
  const std::optional<Vec2> size = ToPair(words[1], 'x');
  if (!size) throw std::runtime_error(words[1] + " is no size");
  _player.Resize(*size);
}

void ScriptRunner::HitKey(const Words& words) {
  static const std::map<std::string, Key> kKeys = {
      {"Escape", Key::Escape}, {"R", Key::R}, {"S", Key::S}, {"G", Key::G}};
  const auto key = kKeys.find(words[1]);
  if (key == kKeys.end()) throw std::runtime_error("the keys are Escape, R, S and G");
  _player.HitKey(key->second);
}

void ScriptRunner::Set(const Words& words) { WriteQuery(words[1], words[2]); }

void ScriptRunner::Call(const Words& words) { CallAction(words[1]); }

void ScriptRunner::Expect(const Words& words) {
  if (!Holds(words)) throw std::runtime_error("it is " + Reading(words[1]));
}

void ScriptRunner::Until(const Words& words) {
  // A query of the wrong form throws at the first test and does not wait out the time.
  if (_player.WaitUntil([&] { return Holds(words); })) return;
  throw std::runtime_error(
      fmt::format("after {} s it is still {}", Player::kPatience, Reading(words[1])));
}

void ScriptRunner::Print(const Words& words) {
  const std::string reading = Reading(words[1]);
  // The flush of std::endl shows the line while the script is still running.
  _out << words[1] << " = " << reading << std::endl;
}

void ScriptRunner::Tree(const Words&) { _out << DescribeTree() << std::flush; }

void ScriptRunner::Shot(const Words& words) { WriteFile(words[1], _player.Screenshot().ToPng()); }

void ScriptRunner::Record(const Words& words) {
  _player.Device().sounds.StartRecording();
  // Only the name is kept here; Run writes the file after the last line. A later `record` replaces
  // the name.
  _recordingFile = words[1];
}

// The same Monkey serves the whole script, so what it has missed is counted over all its turns.
void ScriptRunner::PlayAtRandom(const Words& words) { _monkey.Play(ParseAmount(words[1])); }

void ScriptRunner::Visit(const Words& words) { Guide(_player).Visit(words[1]); }

void ScriptRunner::Fire(const Words&) { Guide(_player).FireGun(); }

// Answers `sound:`, `monkey:missed` and `host:` queries itself and leaves the others to ReadQuery.
// No value means that the thing asked for is not there.
std::optional<std::string> ScriptRunner::Read(const std::string& query) const {
  const HeadlessHost& host = _player.Device();
  // Without a colon, npos + 1 wraps to 0 and this is the whole query, but then no branch below
  // uses it.
  const std::string detail = query.substr(query.find(':') + 1);
  if (query.starts_with("sound:")) {
    return fmt::to_string(host.sounds.CountOf(Resources::Get<AudioClip>(detail)->Name()));
  }
  if (query == "monkey:missed") return fmt::format("[{}]", fmt::join(_monkey.Missed(), " "));
  if (!query.starts_with("host:")) return ReadQuery(query);
  if (detail == "vibrations") return fmt::to_string(host.vibrations);
  if (detail == "link") return host.links.empty() ? "none" : host.links.back();
  if (detail == "quit") return fmt::to_string(host.quit);
  throw std::runtime_error(
      fmt::format("the host knows vibrations, link and quit, not \"{}\"", detail));
}

// An absent reading fails every comparison, even `!=`.
bool ScriptRunner::Holds(const Words& words) const {
  const std::optional<std::string> actual = Read(words[1]);
  return actual && Compare(*actual, words[2], words[3]);
}

std::string ScriptRunner::Reading(const std::string& query) const {
  return Read(query).value_or("absent");
}
