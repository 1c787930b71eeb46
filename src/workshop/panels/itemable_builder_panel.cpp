/*
 * Keeps one tile for each item of the builder and lets a video ad unlock a locked one. Setting a
 * builder refills the tiles, reusing those already made.
 */
#include "workshop/panels/itemable_builder_panel.h"

#include "engine/assets/fields.h"
#include "engine/scene/instantiate.h"
#include "shell/locks/global_handler.h"
#include "shell/locks/item_unlock_handler.h"

void ItemableBuilderPanel::SetBuilder(Build::IItemablePartBuilder* builder) {
  _builder = builder;
  UpdateTiles();
}

void ItemableBuilderPanel::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Add("content", content);
  fields.Add("_tileTemplate", _tileTemplate);
}

void ItemableBuilderPanel::UpdateTiles() {
  const auto items = _builder ? _builder->Items() : std::vector<Build::IBuilderItem*>();
  while (tiles.size() < items.size()) AddTile();
  // Going from 5 items to 3 destroys the last two tiles; the first three are refilled below.
  for (; tiles.size() > items.size(); tiles.pop_back()) Destroy(&tiles.back()->GetGameObject());

  for (size_t i = 0; i < items.size(); ++i) {
    tiles[i]->GetGameObject().SetName(items[i]->Id());
    tiles[i]->SetItem(items[i]);
    tiles[i]->SetLocked(GlobalHandler::IsItemLocked(*items[i]));
    // Comes last, so that the hook finds the tile with its item and lock state set.
    OnSetItemToTile(*tiles[i], *items[i]);
  }
}

void ItemableBuilderPanel::AddTile() {
  BuilderTileUI& tile = *tiles.emplace_back(Instantiate(_tileTemplate, content));
  // Subscribed once, when the tile is made; doing it at each refill would add the handler again to
  // a reused tile.
  tile.UnlockClicked.Add(this, &ItemableBuilderPanel::OnUnlockClicked);
  OnTileInstantiate(tile);
}

void ItemableBuilderPanel::OnUnlockClicked(BuilderTileUI& clicked) {
  // A lock that no video can open ignores the press.
  if (!clicked.Item()->GetLockDetails().hasVideoUnLock) return;
  // A tile that is still there after the ad vouches for this panel too.
  const auto done = [this, tile = Ref<BuilderTileUI>(&clicked)](bool unlocked) {
    if (!unlocked || !tile) return;
    tile->SetLocked(false);
    OnTileUnLocked(*tile);
  };
  ItemUnlockHandler().UnlockWithVideoAds(*clicked.Item(), done);
}
