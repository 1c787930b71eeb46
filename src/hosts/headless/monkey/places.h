#pragma once

#include <string>
#include <vector>

class Weapon;

/// Where a player can be: one of these, or in the workshop with a weapon, which its id names.
namespace Places {

inline constexpr const char* kMenu = "menu";
inline constexpr const char* kBuildMode = "build-mode";
inline constexpr const char* kMiniGame = "mini-game";

/// The catalogue's ids, in the menu's order.
std::vector<std::string> Weapons();
/// Empty on the way from one place to the next. The mini-game counts once a level has begun.
std::string Current();
/// Null outside the workshop.
Weapon* WeaponOnBench();

}  // namespace Places
