#pragma once

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "workshop/attachments/attachment.h"
#include "workshop/panels/builder_tile_ui.h"

/// The picture of an attachment, which a tap switches on or off.
class AttachmentTileUI : public BuilderTileUI {
 public:
  /// Raised by every `SetItemActive`, also when the state stays as it was.
  Event<AttachmentTileUI&, bool> StateChanged;

  Build::Attachment* GetAttachment() const { return Item().As<Build::Attachment>(); }
  bool ItemActive() const { return _itemActive; }
  void SetItemActive(bool active);

  void OnToggleStateChanged();

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnUpdateItem() override;

 private:
  Ref<Toggle> _toggle;
  Ref<Image> _icon;
  bool _itemActive = false;
};
