/*
 * Binds the members of a catalogue entry, with its statistics and its round counter, to the field
 * names under which the asset's data is stored.
 */
#include "weapons/catalogue/weapon_infos.h"

#include "engine/assets/fields.h"

void Stat::Describe(Fields& fields) {
  fields.Add("type", type);
  fields.Add("value", value);
}

void BulletsUISetting::Describe(Fields& fields) {
  fields.Add("isNumberBased", isNumberBased);
  fields.Add("controllerType", controllerType);
  fields.Add("bulletImage", bulletImage);
  fields.Add("normalAndShootedBulletImages", normalAndShootedBulletImages);
  fields.Add("space", space);
}

void WeaponInfos::Describe(Fields& fields) {
  fields.Add("_name", _name);
  // WeaponsManager looks an entry up by this id, and Prefab returns it as the template's asset
  // key. Of two entries with the same id, the first is found.
  fields.Add("_id", _id);
  fields.Add("_type", _type);
  fields.Add("_gunType", _gunType);
  fields.Add("_selectionScale", _selectionScale);
  fields.Add("_icon", _icon);
  fields.Add("_baseStats", _baseStats);
  fields.Add("_lockDetails", _lockDetails);
  fields.Add("_bulletsUISetting", _bulletsUISetting);
}
