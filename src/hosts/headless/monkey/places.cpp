/*
 * Works out where the player is from live state: the loading panel first, then the mini-game's
 * level, then the weapon in the workshop, and the menu last.
 */
#include "hosts/headless/monkey/places.h"

#include "bounce/level/level_manager.h"
#include "hosts/inspection/query.h"
#include "weapons/catalogue/guns_scriptable.h"
#include "workshop/flow/level_manager.h"

std::vector<std::string> Places::Weapons() {
  std::vector<std::string> ids;
  const auto catalogue = GunsScriptable::Default();
  for (const WeaponInfos& entry : catalogue->Entries()) ids.push_back(entry.Id());
  return ids;
}

std::string Places::Current() {
  using Level = Game::Bounce::LevelManager;
  if (ReadQuery("loadingPanel.active") == "true") return "";
  if (const auto level = Level::Instance()) {
    return level->CurrentState() == Level::State::None ? "" : kMiniGame;
  }
  if (const Weapon* weapon = WeaponOnBench()) {
    // A weapon was found through this same manager, so Instance() can't be null here. While it is
    // processing, the player counts as on the way.
    if (Build::LevelManager::Instance()->Processing()) return "";
    return ReadQuery("builders.active") == "true" ? kBuildMode : weapon->Id();
  }
  return ReadQuery("menu:*.Interactable") == "true" ? kMenu : "";
}

Weapon* Places::WeaponOnBench() {
  const auto workshop = Build::LevelManager::Instance();
  return workshop ? workshop->GetWeapon() : nullptr;
}
