#pragma once

#include <utility>

#include "engine/assets/asset_loader.h"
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
  /// Asks at once for the pictures and sounds that the load still waits for.
  virtual void FetchNow() const = 0;
};

/// The task as the `WeaponsManager` fills it in.
class WeaponInfosTask : public IWeaponInfosTask {
 public:
  explicit WeaponInfosTask(WeaponInfos infos) : _infos(std::move(infos)) {}

  const WeaponInfos& Infos() const override { return _infos; }
  Weapon* Prefab() const override { return _prefab; }
  void SetPrefab(Weapon* prefab) { _prefab = prefab; }
  bool IsLoading() const override { return _load != nullptr; }
  void FetchNow() const override {
    if (_load) _load->media.Fetch();
  }
  /// The load on its way, or null once it has ended.
  void SetLoad(AssetHandle load) { _load = std::move(load); }

 private:
  WeaponInfos _infos;
  Ref<Weapon> _prefab;
  AssetHandle _load;
};
