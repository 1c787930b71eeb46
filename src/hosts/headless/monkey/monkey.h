#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "hosts/headless/player.h"

/// Plays at random: taps, drags, a second finger, shakes, keys and a changing window, aimed mostly
/// at what can be touched. In the whole game it also grows restless, and mixes in the moves that
/// lead to a place where it has not yet been.
class Monkey {
 public:
  explicit Monkey(Player& player) : _player(player), _random(player.Device().seed) {}

  /// Ends with no finger down, the screen as it was and the game in the foreground. A game that
  /// quits is started again.
  void Play(double seconds);
  /// The weapons, build mode and the mini-game, as far as it has never played there.
  std::vector<std::string> Missed() const;

 private:
  void MakeOneMove();
  void Drag();
  /// False while it is content where it is.
  bool HeadOn();
  void MaybeUseOtherFinger();
  Vec2 Aim();
  Vec2 AnyPoint();
  bool Chance(float probability) { return _random.Value() < probability; }
  template <class List>
  const auto& AnyOf(const List& list) {
    return list[_random.Range(0, static_cast<int>(std::size(list)))];
  }

  Player& _player;
  RandomStream _random;
  std::set<std::string> _playedAt;
  std::string _goal;
  double _restlessAt = 0;
};
