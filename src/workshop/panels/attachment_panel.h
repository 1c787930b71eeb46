/*
 * State flows both ways: ShowState copies an attachment's state to its tile, and a tile's event
 * goes back to the builder through OnTileStateChanged.
 */
#pragma once

#include "workshop/attachments/attachment_builder.h"
#include "workshop/panels/attachment_tile_ui.h"
#include "workshop/panels/itemable_builder_panel.h"

/// Keeps the attachment tiles and the weapon's attachments in step.
class AttachmentPanel : public ItemableBuilderPanel {
 public:
  // Null while no attachment builder is set; the frame hook then leaves the tiles alone.
  Build::AttachmentBuilder* AttachmentBuilder() const {
    return Builder().As<Build::AttachmentBuilder>();
  }

 protected:
  void OnFrame() override;
  void OnSetItemToTile(BuilderTileUI& tile, Build::IBuilderItem&) override { ShowState(tile); }
  void OnTileInstantiate(BuilderTileUI& tile) override;
  void OnTileUnLocked(BuilderTileUI& tile) override;

 private:
  void ShowState(BuilderTileUI& tile);
  void OnTileStateChanged(AttachmentTileUI& tile, bool active);
};
