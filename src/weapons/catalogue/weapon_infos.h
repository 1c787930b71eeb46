#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/items/lockable.h"

enum class WeaponType { Gun, Saber, Bomb };
constexpr auto EnumNames(WeaponType) { return std::array{"Gun", "Saber", "Bomb"}; }

/// The category by which the menu filters.
enum class GunType { Handguns, Rifle, Shotgun, SMG, Other };
constexpr auto EnumNames(GunType) {
  return std::array{"Handguns", "Rifle", "Shotgun", "SMG", "Other"};
}

enum class StatsType { FireRate, Damage, MagazineSize, Accuracy };
constexpr auto EnumNames(StatsType) {
  return std::array{"FireRate", "Damage", "MagazineSize", "Accuracy"};
}

enum class TileBaseBulletsUIControllerType { Move, Fixed };
constexpr auto EnumNames(TileBaseBulletsUIControllerType) { return std::array{"Move", "Fixed"}; }

/// One displayed statistic of a weapon.
struct Stat {
  static constexpr float DEF_MAX_VALUE = 100;

  StatsType type = StatsType::FireRate;
  float value = 0;

  void Describe(Fields& fields);
};

/// How the workshop counts a weapon's rounds: as a number, or as a row of tiles.
struct BulletsUISetting {
  bool isNumberBased = false;
  TileBaseBulletsUIControllerType controllerType = TileBaseBulletsUIControllerType::Move;
  Asset<Sprite> bulletImage;
  /// A live round's tile, then a fired one's.
  std::vector<Asset<Sprite>> normalAndShootedBulletImages;
  int space = 0;

  void Describe(Fields& fields);
};

/// What every weapon's catalogue entry tells.
class IWeaponInfos : public ILockable {
 public:
  /// The asset key of the weapon's template.
  virtual std::string Prefab() const = 0;
  virtual GunType GetGunType() const = 0;
};

/// What the ammunition counter needs of an entry.
class IGunUIInfos {
 public:
  virtual ~IGunUIInfos() = default;
  virtual BulletsUISetting GetBulletsUISetting() const = 0;
};

class IGunInfos : public IWeaponInfos, public IGunUIInfos {};

/// One entry of the catalogue. Its copies share one `LockDetails`.
class WeaponInfos : public IGunInfos {
 public:
  std::string Id() const override { return _id; }
  std::string Prefab() const override { return _id; }
  GunType GetGunType() const override { return _gunType; }
  const LockDetails& GetLockDetails() const override { return *_lockDetails; }
  BulletsUISetting GetBulletsUISetting() const override { return _bulletsUISetting; }

  const std::string& Name() const { return _name; }
  WeaponType Type() const { return _type; }
  /// The weapon's scale on its menu tile.
  float SelectionScale() const { return _selectionScale; }
  const Asset<Sprite>& Icon() const { return _icon; }
  const std::vector<Stat>& BaseStats() const { return _baseStats; }

  void Describe(Fields& fields);

 private:
  std::string _name;
  std::string _id;
  WeaponType _type = WeaponType::Gun;
  GunType _gunType = GunType::Handguns;
  float _selectionScale = 1;
  Asset<Sprite> _icon;
  std::vector<Stat> _baseStats;
  std::shared_ptr<LockDetails> _lockDetails = std::make_shared<LockDetails>();
  BulletsUISetting _bulletsUISetting;
};
