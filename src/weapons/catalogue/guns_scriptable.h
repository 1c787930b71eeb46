/*
 * Holds the weapon list as a data asset. Describe binds the list to its field name, Default finds
 * the asset by name, and callers read the entries through const access.
 */
#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "weapons/catalogue/weapon_infos.h"

/// The catalogue: every weapon of the game, in the menu's order.
class GunsScriptable : public DataAsset {
 public:
  static Asset<GunsScriptable> Default() {
    return Resources::Find<GunsScriptable>("GunsScriptable");
  }

  const std::vector<WeaponInfos>& Entries() const { return _gunDetailsList; }
  auto begin() const { return _gunDetailsList.begin(); }
  auto end() const { return _gunDetailsList.end(); }

 protected:
  void Describe(Fields& fields) override { fields.Add("_gunDetailsList", _gunDetailsList); }

 private:
  std::vector<WeaponInfos> _gunDetailsList;
};
