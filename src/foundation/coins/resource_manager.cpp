/*
 * Keeps the balance and the rating countdown in `PrefManager` with no copy in memory, so the
 * static methods read stored values each time. Every balance change made here goes through
 * `SetCoins`, which stores it and then raises `CoinsChanged`. `PassRate` and `OnClickLater` move
 * the countdown that `RatingAvailable` tests.
 */
#include "foundation/coins/resource_manager.h"

#include "engine/assets/fields.h"
#include "engine/random.h"
#include "engine/render/material.h"
#include "foundation/saves/pref_manager.h"
#include "foundation/utilities/saturating_add.h"

namespace {

constexpr const char* kCoinsKey = "Coins";
constexpr const char* kFirstRunKey = "GAMER";
constexpr const char* kRatedKey = "Rated";
constexpr const char* kGamesLeftKey = "RatingTotalLeftToShow";

int GamesLeftUntilRating() {
  return PrefManager::GetInt(kGamesLeftKey, ResourceManager::MIN_GAME_COUNT_AT_START);
}

}  // namespace

int ResourceManager::Coins() { return PrefManager::GetInt(kCoinsKey); }

void ResourceManager::SetCoins(int coins) {
  // An unchanged balance is neither written nor announced.
  if (coins == Coins()) return;
  PrefManager::SetInt(kCoinsKey, coins);
  CoinsChanged.Raise(coins);
}

void ResourceManager::AddCoins(int coins) { SetCoins(SaturatingAdd(Coins(), coins)); }

Asset<Material> ResourceManager::GetMaterial(const std::string& name) {
  return Resources::Find<Material>(name);
}

Asset<Texture> ResourceManager::GetTexture(const std::string& name) {
  return Resources::Find<Texture>(name);
}

Asset<Sprite> ResourceManager::GetSprite(const std::string& spriteName,
                                         const std::string& atlasName) {
  // "Coin" in atlas "Icons" is looked up as "Icons/Coin"; without an atlas the bare name is used.
  return Resources::Find<Sprite>(atlasName.empty() ? spriteName : atlasName + "/" + spriteName);
}

bool ResourceManager::Rated() { return PrefManager::GetBool(kRatedKey); }

void ResourceManager::SetRated(bool rated) { PrefManager::SetBool(kRatedKey, rated); }

bool ResourceManager::RatingAvailable() { return !Rated() && GamesLeftUntilRating() <= 0; }

void ResourceManager::PassRate() {
  // The first call ever stores 7, from the default of 8. The count goes on below zero, hence the
  // `<= 0` in `RatingAvailable`.
  PrefManager::SetInt(kGamesLeftKey, SaturatingAdd(GamesLeftUntilRating(), -1));
}

void ResourceManager::OnClickLater() {
  PrefManager::SetInt(kGamesLeftKey,
                      Random::Range(MIN_GAME_COUNT_AT_START, MIN_GAME_COUNT_AFTER_LATER));
}

void ResourceManager::Describe(Fields& fields) { fields.Add("_watchVideoCoins", _watchVideoCoins); }

void ResourceManager::OnInit() {
  if (PrefManager::GetBool(kFirstRunKey, true)) {
    // A damaged marker must not cost a player the balance.
    if (!PrefManager::HasKey(kCoinsKey)) SetCoins(STARTUP_COINS);
    // Written after the grant, so a run that stops in between still has the grant to do.
    PrefManager::SetBool(kFirstRunKey, false);
  }
  _initialized = true;
}
