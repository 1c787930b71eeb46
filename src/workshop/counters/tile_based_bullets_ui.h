#pragma once

#include <vector>

#include "workshop/counters/bullets_ui.h"
#include "workshop/counters/tile_based_bullets_ui_controller.h"

namespace Build {

/// The count as a row of tiles, one for each round. A row too long for the display shrinks to fit.
class TileBasedBulletsUI : public BulletsUI {
 public:
  /// Leaves the display without tiles unless there are two sprites and a controller of that type.
  void SetUp(int maxBullets, int currentBullets, BulletTileUI::SpritePair sprites,
             TileBaseBulletsUIControllerType controllerType, int space);

  const std::vector<Ref<BulletTileUI>>& Tiles() const { return _tiles; }
  TileBasedBulletsUIController* Controller() const { return _controller; }
  const BulletTileUI::SpritePair& NormalAndShootedSprites() const { return _sprites; }

  void Reload(int bullets) override;
  void Fire() override;

 protected:
  void Describe(Fields& fields) override;
  void OnLateFrame() override;

 private:
  TileBasedBulletsUIController* FindController(TileBaseBulletsUIControllerType type) const;
  void MakeTiles(float space);
  size_t LiveTiles() const;
  Routine Refill();

  Template<BulletTileUI> _tileTemplate;
  Ref<RectTransform> _content;
  std::vector<Ref<BulletTileUI>> _tiles;
  Ref<TileBasedBulletsUIController> _controller;
  BulletTileUI::SpritePair _sprites;
};

}  // namespace Build
