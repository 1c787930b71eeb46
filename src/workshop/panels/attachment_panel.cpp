#include "workshop/panels/attachment_panel.h"

namespace {

AttachmentTileUI& AsAttachmentTile(BuilderTileUI& tile) {
  return dynamic_cast<AttachmentTileUI&>(tile);
}

}  // namespace

// One attachment may have switched another off.
void AttachmentPanel::OnFrame() {
  if (!AttachmentBuilder()) return;
  for (BuilderTileUI* tile : tiles) ShowState(*tile);
}

void AttachmentPanel::OnTileInstantiate(BuilderTileUI& tile) {
  AsAttachmentTile(tile).StateChanged.Add(this, &AttachmentPanel::OnTileStateChanged);
}

void AttachmentPanel::OnTileUnLocked(BuilderTileUI& tile) {
  AsAttachmentTile(tile).SetItemActive(true);
}

void AttachmentPanel::ShowState(BuilderTileUI& tile) {
  AttachmentTileUI& shown = AsAttachmentTile(tile);
  shown.SetItemActive(shown.GetAttachment()->Active());
}

void AttachmentPanel::OnTileStateChanged(AttachmentTileUI& tile, bool active) {
  // Every update is saved, so only a change may become one.
  if (tile.GetAttachment()->Active() == active) return;
  AttachmentBuilder()->UpdateAttachmentState(tile.Item()->Id(), active);
}
