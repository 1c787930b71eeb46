#pragma once

#include <map>

#include "engine/random.h"
#include "workshop/counters/tile_based_bullets_ui_controller.h"

namespace Build {

/// A fired tile jumps, spins and falls away; a reloaded one slides back up.
class MoveTileBasedBulletsUIController : public TileBasedBulletsUIController {
 public:
  TileBaseBulletsUIControllerType Type() const override {
    return TileBaseBulletsUIControllerType::Move;
  }
  void ResetController() override;
  void ResetTile(BulletTileUI& tile) override;
  void MarkAsShooted(BulletTileUI& tile) override;
  void Fired(BulletTileUI& tile) override;
  void ReloadTile(BulletTileUI& tile) override;

 private:
  struct Slot {
    Vec2 anchor;
    RoutineHandle motion;
  };

  /// Stops whatever moves the tile, so that one motion never finishes over the next.
  Slot& TakeOver(const BulletTileUI& tile);
  Routine JumpAndFall(Ref<BulletTileUI> tile, Vec2 anchor);

  std::map<const BulletTileUI*, Slot> _slots;
  RandomStream _spins;
};

}  // namespace Build
