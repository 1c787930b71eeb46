/*
 * Wires the gun's parts together at the start: an ejected round swings the flap, and the feed
 * cover's movement starts and ends the reload.
 */
#include "weapons/belts/machine_gun.h"

#include "engine/assets/fields.h"
#include "weapons/require.h"

std::vector<GunPart*> MachineGun::GunParts() const {
  std::vector<GunPart*> parts = Gun::GunParts();
  if (_bulletGate) parts.push_back(_bulletGate);
  return parts;
}

void MachineGun::Describe(Fields& fields) {
  Gun::Describe(fields);
  fields.Add("_safetySwitch", _safetySwitch);
  fields.Add("_bulletGate", _bulletGate);
}

void MachineGun::Validate() {
  Gun::Validate();
  Require(HasLoad(), "boltCarrier must be set");
  // `MachineGunBulletProviderHolder` casts to a reference, which would throw for another type.
  Require(dynamic_cast<M249BulletProviderHolder*>(GetBulletProviderHolder()),
          "bulletProviderHolder must be an M249BulletProviderHolder");
}

Routine MachineGun::OnInitEnumerator() {
  // Added before the base set-up is awaited, so a round ejected during it swings the flap too.
  GetBoltCarrier()->OnBulletEjected.Add(this, &MachineGun::OnBulletEjected);
  co_await Gun::OnInitEnumerator();
  M249BulletProviderHolder& cover = MachineGunBulletProviderHolder();
  // Added only after the base set-up has finished, so cover movement before that starts no reload.
  cover.StartOpen.Add(this, &Gun::OnReloadStart);
  cover.StopClosed.Add(this, &Gun::OnReloadEnd);
}

void MachineGun::OnBulletEjected() {
  if (_bulletGate) _bulletGate->OpenAndCloseGate();
}
