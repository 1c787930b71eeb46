#pragma once

#include "workshop/attachments/attachment.h"

namespace Build {

/// Keeps a weapon's attachments, and saves which of them are on.
class AttachmentBuilder : public ItemablePartBuilder, public IAttachmentGroup {
 public:
  /// The saved form.
  struct ModelData {
    struct AttachmentAndState {
      std::string attachmentId;
      bool active = false;

      void Describe(Fields& fields);
    };

    std::optional<std::vector<AttachmentAndState>> attachmentAndStates;

    bool IsValid() const { return attachmentAndStates.has_value(); }
    void Describe(Fields& fields);
  };

  void SetWeapon(Weapon* weapon) override;
  void Init() override;
  std::string ToSave() override;
  void Restore(const std::string& json) override;

  std::vector<IBuilderItem*> Items() override;
  std::vector<Attachment*> Attachments() override;

  /// False for an unknown id.
  bool GetAttachmentState(const std::string& itemId);
  /// Throws for an unknown id.
  void UpdateAttachmentState(const std::string& attachmentId, bool active);

 protected:
  void Describe(Fields& fields) override;

 private:
  Attachment* Find(const std::string& attachmentId);

  std::vector<Attachment> _attachments;
};

}  // namespace Build
