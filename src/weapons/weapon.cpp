/*
 * Fills in a weapon's identity, switches its preview objects and registers its fields. The id and
 * types are copied out of the infos, so a later `SetType` leaves the infos as they were.
 */
#include "weapons/weapon.h"

#include "engine/assets/fields.h"

void Weapon::SetInfos(const IWeaponInfos* value) {
  if (!value) return;
  // Infos of another class throw `std::bad_cast` here, before any member has changed.
  infos = dynamic_cast<const WeaponInfos&>(*value);
  type = infos.Type();
  gunType = infos.GetGunType();
  id = infos.Id();
}

void Weapon::SetPreviewMode(bool preview) {
  _previewMode = preview;
  for (GameObject* object : previewGos) {
    // Empty entries in the list are skipped.
    if (object) object->SetActive(preview);
  }
}

void Weapon::Describe(Fields& fields) {
  IMonoBehaviour::Describe(fields);
  fields.Add("id", id);
  fields.Add("type", type);
  fields.Add("gunType", gunType);
  fields.Add("previewGos", previewGos);
  fields.Add("builder", builder);
  fields.Add("_frameSize", _frameSize);
  fields.Add("_frameCenter", _frameCenter);
  fields.Add("infos", infos);
  fields.Add("_previewMode", _previewMode);
  fields.Watch("Interaction", [this] { return Interaction(); });
  fields.Watch("HasProvider", [this] { return InteractionProvider() != nullptr; });
  fields.Watch("IsInTransition", [this] { return IsInTransition(); });
}
