/*
 * Stores a tile's item and lock state and passes each change on to the hooks of derived tiles.
 */
#include "workshop/panels/builder_tile_ui.h"

#include "engine/assets/fields.h"
#include "engine/scene/actions.h"

void BuilderTileUI::SetItem(Build::IBuilderItem* item) {
  _item = item;
  // Comes after the item is stored, since overrides read it through Item().
  OnUpdateItem();
}

void BuilderTileUI::SetLocked(bool locked) {
  _locked = locked;
  for (GameObject* effect : lockedEffects) effect->SetActive(locked);
  OnUpdateLockedState();
}

void BuilderTileUI::Describe(Fields& fields) { fields.Add("lockedEffects", lockedEffects); }

void BuilderTileUI::DescribeActions(Actions& actions) {
  actions.Add("OnClickUnlocked", [this] { OnClickUnlocked(); });
}
