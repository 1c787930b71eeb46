#pragma once

#include <iosfwd>

#include "hosts/headless/monkey/monkey.h"
#include "hosts/headless/player.h"
#include "hosts/headless/script/error_trap.h"
#include "hosts/headless/script/script.h"

/// Carries out playtest scripts on a running game. docs/playtest.md lists the commands.
class ScriptRunner {
 public:
  /// `print` and `tree` write to `out`.
  ScriptRunner(Player& player, std::ostream& out);
  ~ScriptRunner() { _player.afterFrame = nullptr; }

  /// Throws a `ScriptError` at the first line that fails or during which an error is logged.
  void Run(const Script& script);

 private:
  using Words = std::vector<std::string>;
  struct Command;

  static const Command& CommandFor(const ScriptLine& line);

  void Wait(const Words& words);
  void Tap(const Words& words);
  void TapUntil(const Words& words);
  void Press(const Words& words);
  void Move(const Words& words);
  void Release(const Words&) { _player.Release(); }
  void HitKey(const Words& words);
  void Shake(const Words&) { _player.Shake(); }
  void Background(const Words&) { _player.SetInBackground(true); }
  void Foreground(const Words&) { _player.SetInBackground(false); }
  void Resize(const Words& words);
  void OtherFinger(const Words& words);
  void Restart(const Words&) { _player.Relaunch(); }
  void Set(const Words& words);
  void Call(const Words& words);
  void Expect(const Words& words);
  void Until(const Words& words);
  void Print(const Words& words);
  void Tree(const Words&);
  void Shot(const Words& words);
  void Record(const Words& words);
  void PlayAtRandom(const Words& words);
  void Visit(const Words& words);
  void Fire(const Words&);

  std::optional<std::string> Read(const std::string& query) const;
  bool Holds(const Words& words) const;
  std::string Reading(const std::string& query) const;

  Player& _player;
  std::ostream& _out;
  Monkey _monkey;
  ErrorTrap _errors;
  std::string _recordingFile;
};
