#pragma once

#include <utility>

#include "weapons/catalogue/weapon_infos.h"
#include "weapons/weapon.h"

/// The load of one weapon's template. Poll `IsLoading`, then read `Prefab`.
class IWeaponInfosTask {
 public:
  virtual ~IWeaponInfosTask() = default;
  virtual const WeaponInfos& Infos() const = 0;
  /// The template, to instantiate. Null while it loads, after a failed load and once released.
  virtual Weapon* Prefab() const = 0;
  virtual bool IsLoading() const = 0;
};

/// The task as the `WeaponsManager` fills it in.
class WeaponInfosTask : public IWeaponInfosTask {
 public:
  explicit WeaponInfosTask(WeaponInfos infos) : _infos(std::move(infos)) {}

  const WeaponInfos& Infos() const override { return _infos; }
  Weapon* Prefab() const override { return _prefab; }
  void SetPrefab(Weapon* prefab) { _prefab = prefab; }
  bool IsLoading() const override { return _isLoading; }
  void SetLoading(bool loading) { _isLoading = loading; }

 private:
  WeaponInfos _infos;
  Ref<Weapon> _prefab;
  bool _isLoading = false;
};
