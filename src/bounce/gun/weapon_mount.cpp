#include "bounce/gun/weapon_mount.h"

#include "engine/assets/fields.h"
#include "engine/scene/actions.h"
#include "weapons/guns/gun.h"

namespace Game::Bounce {

void WeaponMount::Describe(Fields& fields) {
  fields.Add("_cradle", _cradle);
  fields.Add("_firePoint", _firePoint);
  fields.Add("_room", _room);
  fields.Add("_report", _report);
}

void WeaponMount::DescribeActions(Actions& actions) {
  actions.Add("Kick", [this] { Kick(); });
}

void WeaponMount::Mount(Weapon& prefab) {
  _weapon = Instantiate(prefab, _cradle);
  _weapon->SetPreviewMode(true);
  Transform& weapon = _weapon->GetTransform();
  const Vec2 frame = _weapon->FrameSize();
  const auto* muzzles = weapon.GetGameObject().GetComponentInChildren<ShootDetailsProvider>();
  const Vec2 muzzle =
      muzzles ? Vec2(weapon.InverseTransformPoint(muzzles->MuzzleFlashPoint().Position()))
              : Vec2(frame.x / 2, 0);

  // A silencer may reach past the frame.
  const float back = -frame.x / 2;
  const float front = std::max(frame.x / 2, muzzle.x);
  const float scale = std::min(_room.x / (front - back), _room.y / frame.y);
  const float middle = (front + back) / 2;
  _cradle->SetLocalScale(Vec3(scale));
  weapon.SetLocalPosition({-middle, -muzzle.y, 0});
  _firePoint->SetLocalPosition(kRight * (muzzle.x - middle) * scale);
}

void WeaponMount::Kick() {
  if (auto* firearm = _weapon.As<::Gun>()) {
    firearm->BounceShoot();
  } else {
    _report->Play();
  }
}

}  // namespace Game::Bounce
