#pragma once

#include "engine/assets/sprite.h"
#include "foundation/bases/singleton.h"

class Material;

/// Keeps the player's coins and grants the first ones; also finds materials and pictures by name.
class ResourceManager : public Singleton<ResourceManager> {
 public:
  static constexpr int STARTUP_COINS = 10;
  static constexpr int MIN_GAME_COUNT_AT_START = 8;
  static constexpr int MIN_GAME_COUNT_AFTER_LATER = 16;

  static inline Event<int> CoinsChanged;

  static int Coins();
  static void SetCoins(int coins);
  static void AddCoins(int coins);
  /// Whether the first-run grant has been dealt with.
  static bool Initialized() { return Instance() && Instance()->_initialized; }

  /// Each is null when nothing has that name.
  static Asset<Material> GetMaterial(const std::string& name);
  static Asset<Texture> GetTexture(const std::string& name);
  static Asset<Sprite> GetSprite(const std::string& spriteName, const std::string& atlasName = "");

  static bool Rated();
  static void SetRated(bool rated);
  static bool RatingAvailable();
  /// Counts one game towards the next request for a rating.
  static void PassRate();
  static void OnClickLater();

 protected:
  void Describe(Fields& fields) override;
  void OnInit() override;

 private:
  int _watchVideoCoins = 0;
  bool _initialized = false;
};
