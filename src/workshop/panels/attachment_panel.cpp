#include "workshop/panels/attachment_panel.h"

#include "weapons/parts/intractable_build_part_group.h"

namespace {

AttachmentTileUI& AsAttachmentTile(BuilderTileUI& tile) {
  return dynamic_cast<AttachmentTileUI&>(tile);
}

bool IsVariantMoving(GameObject& weapon) {
  for (const auto* variants : weapon.GetComponentsInChildren<IntractableBuildPartGroup>()) {
    if (variants->IsInTransition()) return true;
  }
  return false;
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
  // Swapped under another finger, a part would never come to rest. The tile flips back.
  if (IsVariantMoving(AttachmentBuilder()->GetWeapon()->GetGameObject())) return;
  AttachmentBuilder()->UpdateAttachmentState(tile.Item()->Id(), active);
}
