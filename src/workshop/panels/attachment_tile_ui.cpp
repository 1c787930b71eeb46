/*
 * Keeps a tile's toggle, its stored flag and its listeners in step through SetItemActive, whether
 * the change comes from a tap or from the panel.
 */
#include "workshop/panels/attachment_tile_ui.h"

#include "engine/assets/fields.h"
#include "engine/scene/actions.h"

void AttachmentTileUI::SetItemActive(bool active) {
  _itemActive = active;
  _toggle->SetIsOn(active);
  StateChanged.Raise(*this, active);
}

void AttachmentTileUI::OnToggleStateChanged() {
  // A tile without an attachment has nothing to switch, so its toggle raises no event.
  if (GetAttachment()) SetItemActive(_toggle->IsOn());
}

void AttachmentTileUI::Describe(Fields& fields) {
  BuilderTileUI::Describe(fields);
  fields.Add("_toggle", _toggle);
  fields.Add("_icon", _icon);
}

void AttachmentTileUI::DescribeActions(Actions& actions) {
  BuilderTileUI::DescribeActions(actions);
  actions.Add("OnToggleStateChanged", [this] { OnToggleStateChanged(); });
}

void AttachmentTileUI::OnUpdateItem() {
  _icon->SetSprite(GetAttachment() ? GetAttachment()->Icon() : nullptr);
  // Without a picture the image object is turned off, so a reused tile doesn't keep showing an
  // empty frame.
  _icon->GetGameObject().SetActive(_icon->GetSprite() != nullptr);
}
