#pragma once

#include <memory>

#include "engine/assets/template.h"
#include "engine/physics/collider_presses.h"
#include "interaction/camera/trackable_object.h"
#include "shell/carousel/activable_tile_ui.h"
#include "weapons/catalogue/weapon_infos_task.h"

class TrackerGameObject;

/// Shows one live weapon, which stands in the world and follows the tile about the screen. The tile
/// owns the weapon, except while it is lent to the workshop.
class WeaponTileUI : public ActivableTileUI, public ITrackableObject, public IPressable {
 public:
  Event<WeaponTileUI&> Clicked;

  const std::shared_ptr<IWeaponInfosTask>& GetWeaponInfos() const { return _weaponInfos; }
  void SetWeaponInfos(std::shared_ptr<IWeaponInfosTask> task);
  /// Null while it loads and while it is lent.
  Ref<Weapon> GetWeapon() const { return _weapon; }
  /// Makes the weapon, once it has loaded, unless the tile has one.
  void Refresh();

  /// Gives the weapon up.
  Ref<Weapon> GetTransferGun();
  /// Takes the weapon onto the tile, at the scale that its catalogue entry gives.
  void SetTheTransferGun(Weapon& weapon);
  /// Makes a weapon that does not follow the tile, but stays at the world's origin.
  void CreateUntrackedWeapon(Weapon& prefab);
  void ActivatePreview(bool enable);

  void OnBtnClick() { Clicked.Raise(*this); }
  void OnClick() override;
  Vec3 Position() const override { return GetTransform().Position(); }

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { ActiveStateChanged.Raise(*this, false); }
  void OnDestroy() override { Destroyed.Raise(*this); }

 private:
  Routine AwaitWeapon();
  void CreateWeapon(Weapon& prefab);
  void StartPreview();
  void Carry(GameObject& object);

  Ref<GameObject> _loadingIcon;
  /// What the weapon floats above. The interface would cover the weapon, so it is in the world too.
  Template<> _stand;

  std::shared_ptr<IWeaponInfosTask> _weaponInfos;
  Ref<Weapon> _weapon;
  bool _lent = false;
};
