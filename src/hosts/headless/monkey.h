#pragma once

#include "engine/random.h"
#include "hosts/headless/player.h"

/// Plays at random: taps, drags, shakes and keys, aimed mostly at what can be touched.
class Monkey {
 public:
  explicit Monkey(Player& player) : _player(player), _random(player.Device().seed) {}

  /// Ends with no finger down and the game in the foreground.
  void Play(double seconds);

 private:
  void MakeOneMove();
  void Drag();
  Vec2 Aim();
  Vec2 AnyPoint();
  bool Chance(float probability) { return _random.Value() < probability; }

  Player& _player;
  RandomStream _random;
};
