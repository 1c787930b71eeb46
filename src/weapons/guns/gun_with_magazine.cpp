/*
 * Drives the reload state of a gun from the events of its magazine holder. When the magazine
 * leaves, the holder is asked to reload, and its callback leads to OnMagazineSeated, which ends
 * the reload after the optional clip. The start of a transition begins a reload, and a returned
 * magazine ends it directly.
 */
#include "weapons/guns/gun_with_magazine.h"

#include "engine/assets/fields.h"
#include "weapons/require.h"

void GunWithMagazine::Describe(Fields& fields) {
  Gun::Describe(fields);
  fields.Add("reloadClip", reloadClip);
}

void GunWithMagazine::Validate() {
  Gun::Validate();
  // GetMagazineHolder casts to a reference, which throws for a holder of another type.
  Require(dynamic_cast<MagazineHolder*>(GetBulletProviderHolder()),
          "bulletProviderHolder must be a MagazineHolder");
  Require(!reloadClip || !reloadClip->Loops(), "reloadClip must not loop");
}

Routine GunWithMagazine::OnInitEnumerator() {
  MagazineHolder& holder = GetMagazineHolder();
  holder.MagazineLeaved.Add(this,
                            [this] { GetMagazineHolder().Reload([this] { OnMagazineSeated(); }); });
  holder.MagazineReturned.Add(this, &Gun::OnReloadEnd);
  holder.TransitionStateChanged.Add(this, [this](IIntractableGunPart&, bool inTransition) {
    if (inTransition) OnReloadStart();
  });
  // This is a plain function that passes on the base's routine, so the handlers are in place
  // before that routine is awaited.
  return Gun::OnInitEnumerator();
}

void GunWithMagazine::OnMagazineSeated() {
  if (!reloadClip) return OnReloadEnd();
  PlayAnimationClip(reloadClip, true, [this] {
    // A magazine that was grabbed again meanwhile ends the reload when it comes back.
    if (!GetMagazineHolder().IsInTransition()) OnReloadEnd();
  });
}

void GunWithMagazineType::Describe(Fields& fields) {
  GunWithMagazine::Describe(fields);
  fields.Add("gunShootType", gunShootType);
  fields.Add("safetySwitch", safetySwitch);
}

void Ak47::Describe(Fields& fields) {
  GunWithMagazine::Describe(fields);
  fields.Add("safetySwitch", safetySwitch);
}
