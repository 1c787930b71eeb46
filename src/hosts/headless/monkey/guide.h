#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "hosts/headless/player.h"

class GameObject;
class Gun;
class Weapon;

/// Finds the way from anywhere to one of the `Places` by a player's ordinary moves: it closes what
/// is open, finishes the gesture that was begun, and taps the buttons that lead there.
class Guide {
 public:
  explicit Guide(Player& player) : _player(player) {}

  /// Ends there with nothing open. Throws if that takes too long, as the player is then stuck.
  void Visit(const std::string& place);
  /// Makes at most one move. True if none was left to make.
  bool StepTowards(const std::string& place);
  /// Fires the gun on the bench, in whatever state it was left, or else the catalogue's first.
  /// Throws if no shot comes of it.
  void FireGun();

 private:
  /// Calls `step`, with a player's pauses, until it is done.
  void Persist(const std::function<bool()>& step);
  void TryToFire(const Gun& gun);
  void StepInMenu(const std::string& place);
  void StepInWorkshop(const Weapon& weapon, const std::string& place);
  void FinishGesture();
  void Slide(const GameObject& piece, std::initializer_list<Vec2> strokes);
  void Slide(const std::string& path, std::initializer_list<Vec2> strokes);
  /// Taps the first of these that is in reach, if any is.
  bool TapFirst(std::initializer_list<std::string> paths);

  Player& _player;
};
