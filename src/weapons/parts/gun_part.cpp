/*
 * Finds the gun that a part belongs to and exposes the interaction state for watching.
 */
#include "weapons/parts/gun_part.h"

#include "engine/assets/fields.h"
#include "weapons/guns/gun.h"

Gun& GunPart::GetGun() const {
  // Searched for once, then kept. A Gun must be there, as the result is dereferenced.
  if (!_gun) _gun = GetComponentInParent<Gun>();
  return *_gun;
}

void IntractableGunPart::Describe(Fields& fields) {
  GunPart::Describe(fields);
  fields.Watch("EnableInteraction", [this] { return EnableInteraction(); });
  fields.Watch("IsInInteraction", [this] { return IsInInteraction(); });
  fields.Watch("IsInTransition", [this] { return IsInTransition(); });
}
