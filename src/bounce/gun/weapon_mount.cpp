#include "bounce/gun/weapon_mount.h"

#include "engine/assets/fields.h"
#include "engine/render/quads.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/waits.h"
#include "engine/scene/actions.h"
#include "weapons/guns/gun.h"
#include "workshop/attachments/attachment_slide.h"

namespace Game::Bounce {
namespace {

/// Enough depth to keep the layers in order, and too little to part them in perspective.
constexpr float kDepthShare = 0.02f;

/// Around all that shows of the weapon as it is dressed, in its own space.
Rect OutlineOf(const Transform& weapon) {
  Bounds bounds;
  for (const auto* piece : weapon.GetGameObject().GetComponentsInChildren<SpriteRenderer>()) {
    if (!piece->Enabled() || !piece->GetSprite()) continue;
    const Rect area = piece->GetSprite()->Bounds();
    for (const Vertex& corner : MakeQuad(piece->GetTransform().LocalToWorld(), area, {}, {})) {
      bounds.Add(weapon.InverseTransformPoint(corner.position));
    }
  }
  return {bounds.min, bounds.max};
}

}  // namespace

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
  StartRoutine(FitWhileDressing());
}

// Saved attachments slide into place, and take the muzzle with them.
Routine WeaponMount::FitWhileDressing() {
  Fit();
  while (_weapon->GetGameObject().GetComponentInChildren<Build::AttachmentSlide>()) {
    co_await NextFrame();
    Fit();
  }
}

void WeaponMount::Fit() {
  Transform& weapon = _weapon->GetTransform();
  const Rect outline = OutlineOf(weapon);
  const Vec2 middle = outline.Center();
  Vec2 muzzle(outline.max.x, middle.y);
  if (const auto* muzzles = weapon.GetGameObject().GetComponentInChildren<ShootDetailsProvider>()) {
    muzzle = weapon.InverseTransformPoint(muzzles->MuzzleFlashPoint().Position());
  }
  const float scale = std::min(_room.x / outline.Size().x, _room.y / outline.Size().y);
  _cradle->SetLocalScale({scale, scale, scale * kDepthShare});
  weapon.SetLocalPosition({-middle.x, -muzzle.y, 0});
  _firePoint->SetLocalPosition(kRight * (muzzle.x - middle.x) * scale);
}

void WeaponMount::Kick() {
  if (auto* firearm = _weapon.As<::Gun>()) {
    firearm->BounceShoot();
  } else {
    _report->Play();
  }
}

}  // namespace Game::Bounce
