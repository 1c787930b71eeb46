/*
 * Ties tiles to the items of a builder and leaves special behaviour to three empty hooks, called
 * when a tile is made, when it is given an item and when an ad has unlocked it.
 */
#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "foundation/panels/panel.h"
#include "workshop/panels/builder_tile_ui.h"

/// Shows a tile for each item of a builder.
class ItemableBuilderPanel : public Core::Panel {
 public:
  Ref<Build::IItemablePartBuilder> Builder() const { return _builder; }
  /// Null leaves no tiles.
  void SetBuilder(Build::IItemablePartBuilder* builder);

 protected:
  void Describe(Fields& fields) override;
  virtual void OnSetItemToTile(BuilderTileUI&, Build::IBuilderItem&) {}
  virtual void OnTileInstantiate(BuilderTileUI&) {}
  virtual void OnTileUnLocked(BuilderTileUI&) {}

  Ref<Transform> content;
  // After a refill, tiles[i] shows the builder's item i.
  std::vector<Ref<BuilderTileUI>> tiles;

 private:
  void UpdateTiles();
  void AddTile();
  void OnUnlockClicked(BuilderTileUI& tile);

  Template<BuilderTileUI> _tileTemplate;
  Ref<Build::IItemablePartBuilder> _builder;
};
