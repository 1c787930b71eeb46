/*
 * Waits for a weapon's files, makes the weapon and ties it to the tile with a tracker. `Refresh`
 * starts the wait, `AwaitWeapon` ends it with `CreateWeapon`, and `SetTheTransferGun` takes in
 * both a new weapon and one that comes back from a loan. `_lent` tells an empty tile whose weapon
 * is away from one that still has to make its own.
 */
#include "shell/carousel/weapon_tile_ui.h"

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "engine/scene/actions.h"
#include "engine/ui/ui_input.h"
#include "interaction/camera/tracker_game_object.h"

void WeaponTileUI::SetWeaponInfos(std::shared_ptr<IWeaponInfosTask> task) {
  _weaponInfos = std::move(task);
  Refresh();
}

void WeaponTileUI::Refresh() {
  // Ends an earlier wait, so that two of them can't each make a weapon.
  StopAllRoutines();
  if (!_weapon && _weaponInfos) StartRoutine(AwaitWeapon());
}

Ref<Weapon> WeaponTileUI::GetTransferGun() {
  // The tracker goes first, or the weapon would keep following the tile while it is lent.
  Destroy(_weapon->GetComponent<TrackerGameObject>());
  _weapon->SetPreviewMode(false);
  _weapon->GetGameObject().SetActive(true);
  _lent = true;
  return std::exchange(_weapon, nullptr);
}

void WeaponTileUI::SetTheTransferGun(Weapon& weapon) {
  if (_weapon == &weapon) return;
  // The scale comes from the catalogue entry, so the infos must be set before a weapon is taken
  // on.
  weapon.GetTransform().SetLocalScale(Vec3(_weaponInfos->Infos().SelectionScale()));
  Carry(weapon.GetGameObject());
  _weapon = &weapon;
  _lent = false;
}

void WeaponTileUI::ActivatePreview(bool enable) {
  if (_weapon) {
    _weapon->SetPreviewMode(enable);
  } else if (enable && _weaponInfos) {
    // A weapon that comes into view asks for its files now, rather than after a pause.
    _weaponInfos->FetchNow();
  }
}

void WeaponTileUI::OnClick() {
  // `OnBtnClick` has no such test, so a tap on the interface isn't also counted as a press in the
  // world.
  if (!Ui::IsPointerOver()) Clicked.Raise(*this);
}

void WeaponTileUI::Describe(Fields& fields) {
  fields.Add("_loadingIcon", _loadingIcon);
  fields.Add("_stand", _stand);
  fields.Watch("HasWeapon", [this] { return _weapon.Get() != nullptr; });
}

void WeaponTileUI::DescribeActions(Actions& actions) {
  actions.Add("OnBtnClick", [this] { OnBtnClick(); });
}

void WeaponTileUI::OnCreate() {
  if (_stand) Carry(*Instantiate(_stand));
}

// Hiding the tile has stopped whatever it and its weapon were in the middle of.
void WeaponTileUI::OnEnable() {
  ActiveStateChanged.Raise(*this, true);
  if (_weapon) InitializableExtensions::InitIfNotAlready(*_weapon);
  // While the weapon is lent `_weapon` is null, and a refresh would make a second one.
  if (!_lent) Refresh();
}

Routine WeaponTileUI::AwaitWeapon() {
  _loadingIcon->SetActive(_weaponInfos->IsLoading());
  co_await Until([this] { return !_weaponInfos->IsLoading(); });
  _loadingIcon->SetActive(false);
  // Without a prefab the tile stays empty, and a later `Refresh` tries again.
  if (Weapon* prefab = _weaponInfos->Prefab()) CreateWeapon(*prefab);
}

void WeaponTileUI::CreateWeapon(Weapon& prefab) {
  // This sets `_weapon`, which `StartPreview` then uses.
  SetTheTransferGun(*Instantiate(prefab, Vec3(0), Quat()));
  StartPreview();
}

void WeaponTileUI::CreateUntrackedWeapon(Weapon& prefab) {
  _weapon = Instantiate(prefab, Vec3(0), Quat());
  StartPreview();
}

void WeaponTileUI::StartPreview() {
  _weapon->GetGameObject().SetName("Gun_" + _weaponInfos->Infos().Id());
  _weapon->SetPreviewMode(true);
  _weapon->Init();
}

void WeaponTileUI::Carry(GameObject& object) {
  auto& tracker = object.AddComponent<TrackerGameObject>();
  tracker.SetTarget(this);
  tracker.SetType(TrackerGameObject::PositionType::ScreenToWorld);
}
