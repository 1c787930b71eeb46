#pragma once

#include <string>
#include <vector>

#include "weapons/catalogue/weapon_infos.h"

/// A named choice that accepts some items and rejects the others.
template <class T>
class FilterOption {
 public:
  virtual ~FilterOption() = default;

  virtual std::string Name() const = 0;
  virtual bool IsSatisfy(const T& item) const = 0;

  /// The accepted items, in their order.
  template <class Item>
  std::vector<Item> Filter(std::vector<Item> items) const {
    std::erase_if(items, [this](const T& item) { return !IsSatisfy(item); });
    return items;
  }
};

/// Accepts one type of gun, or all weapons.
class WeaponFilterOption : public FilterOption<IWeaponInfos> {
 public:
  WeaponFilterOption() = default;
  explicit WeaponFilterOption(GunType gunType) : _isAll(false), _gunType(gunType) {}

  /// "All", and then each type of gun.
  static std::vector<WeaponFilterOption> Every() {
    std::vector<WeaponFilterOption> options(1);
    for (size_t i = 0; i < EnumNames(GunType{}).size(); ++i)
      options.emplace_back(static_cast<GunType>(i));
    return options;
  }

  bool IsAll() const { return _isAll; }
  GunType GetGunType() const { return _gunType; }

  std::string Name() const override {
    return _isAll ? "All" : EnumNames(_gunType).at(static_cast<size_t>(_gunType));
  }
  bool IsSatisfy(const IWeaponInfos& entry) const override {
    return _isAll || entry.GetGunType() == _gunType;
  }

 private:
  bool _isAll = true;
  GunType _gunType = GunType::Handguns;
};
