/*
 * Hands each builder the weapon on the same object, restores it from the preferences, and writes
 * each later change back under the same key.
 */
#include "workshop/builders/weapon_builder.h"

#include "foundation/saves/pref_manager.h"
#include "workshop/skins/skin_builder.h"

std::string WeaponBuilder::GetSaveForBuilder(const std::string& id) {
  return PrefManager::GetString(id);
}

void WeaponBuilder::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_builders", _builders);
}

void WeaponBuilder::OnCreate() {
  _weapon = GetComponent<Weapon>();
  for (Build::PartBuilder* builder : _builders) {
    builder->Updated.Add(this, &WeaponBuilder::OnUpdated);
    // Must come before Id is read, since the key starts with the weapon's own id.
    builder->SetWeapon(_weapon);
    builder->Init();
    builder->Restore(GetSaveForBuilder(builder->Id()));
  }
}

void WeaponBuilder::OnUpdated(Build::IPartBuilder& builder) {
  PrefManager::SetString(builder.Id(), builder.ToSave());
  if (dynamic_cast<Build::SkinBuilder*>(&builder)) _skinUpdated.Raise();
}
