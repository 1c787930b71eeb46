#pragma once

#include "weapons/catalogue/weapon_infos.h"
#include "workshop/counters/bullet_tile_ui.h"

namespace Build {

class TileBasedBulletsUI;

/// One style in which the tile counter's rounds go and come.
class TileBasedBulletsUIController : public Component {
 public:
  Ref<TileBasedBulletsUI> Target;

  virtual TileBaseBulletsUIControllerType Type() const = 0;
  /// Takes on the target's new row of tiles.
  virtual void ResetController() = 0;
  /// These two change a tile at once; `Fired` and `ReloadTile` may animate it.
  virtual void ResetTile(BulletTileUI& tile) = 0;
  virtual void MarkAsShooted(BulletTileUI& tile) = 0;
  virtual void Fired(BulletTileUI& tile) = 0;
  virtual void ReloadTile(BulletTileUI& tile) = 0;
};

/// Tiles stay in place and only change their picture.
class FixedTileBasedBulletsUIController : public TileBasedBulletsUIController {
 public:
  TileBaseBulletsUIControllerType Type() const override {
    return TileBaseBulletsUIControllerType::Fixed;
  }
  void ResetController() override {}
  void ResetTile(BulletTileUI& tile) override { tile.SetShooted(false); }
  void MarkAsShooted(BulletTileUI& tile) override { tile.SetShooted(true); }
  void Fired(BulletTileUI& tile) override { MarkAsShooted(tile); }
  void ReloadTile(BulletTileUI& tile) override { ResetTile(tile); }
};

}  // namespace Build
