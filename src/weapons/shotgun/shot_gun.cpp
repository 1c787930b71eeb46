/*
 * Reloads a shotgun in one go. The tube is told to fill as soon as the reload starts, and the clip
 * plays afterwards; `OnReloadEnd` closes the reload when the clip finishes.
 */
#include "weapons/shotgun/shot_gun.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/scene/actions.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

void ShotGun::Reload() {
  IBulletProvider& tube = *GetBulletProviderHolder()->GetBulletProvider();
  if (Reloading() || tube.CurrentBullets() >= tube.MaxBullets()) return;
  OnReloadStart();
  tube.Reload(IBulletProvider::kFullReload);
  // Without a clip there is no callback to wait for, so the reload opens and closes within this
  // call.
  if (!reloadClip) return OnReloadEnd();
  PlayAnimationClip(reloadClip, true, [this] { OnReloadEnd(); });
}

void ShotGun::PlayAmmoInSound() { RestartSound(_ammoInSound); }

void ShotGun::Describe(Fields& fields) {
  Gun::Describe(fields);
  fields.Add("reloadClip", reloadClip);
  fields.Add("_ammoInSound", _ammoInSound);
}

void ShotGun::DescribeActions(Actions& actions) {
  Gun::DescribeActions(actions);
  actions.Add("PlayAmmoInSound", [this] { PlayAmmoInSound(); });
}

void ShotGun::Validate() {
  Gun::Validate();
  if (reloadClip) {
    // The end of the clip is what calls `OnReloadEnd`, so a looping one could leave the gun
    // reloading.
    Require(!reloadClip->Loops(), "reloadClip",
            fmt::format("must not loop, and \"{}\" does", reloadClip->Name()));
  }
  Require(dynamic_cast<SimpleBulletProviderHolder*>(GetBulletProviderHolder()),
          "bulletProviderHolder",
          fmt::format("must be a SimpleBulletProviderHolder, and \"{}\" has none",
                      GetBulletProviderHolder()->GetGameObject().Name()));
}
