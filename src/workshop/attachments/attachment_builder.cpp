/*
 * Keeps the attachments and carries their on and off states to and from JSON, by id. An
 * attachment's id contains the weapon's id, so `SetWeapon` has to run before anything is saved,
 * restored or looked up. `Init` has to run before an attachment with exclusions is put on, because
 * it searches its group for them.
 */
#include "workshop/attachments/attachment_builder.h"

#include "engine/assets/fields.h"
#include "workshop/builders/saved_text.h"

namespace Build {

void AttachmentBuilder::ModelData::AttachmentAndState::Describe(Fields& fields) {
  fields.Add("attachmentId", attachmentId);
  fields.Add("active", active);
}

void AttachmentBuilder::ModelData::Describe(Fields& fields) {
  fields.Add("attachmentAndStates", attachmentAndStates);
}

void AttachmentBuilder::SetWeapon(Weapon* weapon) {
  ItemablePartBuilder::SetWeapon(weapon);
  for (Attachment& attachment : _attachments) attachment.SetGunId(weapon->Id());
}

void AttachmentBuilder::Init() {
  for (Attachment& attachment : _attachments) attachment.SetAttachmentGroup(this);
}

std::string AttachmentBuilder::ToSave() {
  std::vector<ModelData::AttachmentAndState> states;
  for (Attachment& each : _attachments) states.push_back({each.Id(), each.Active()});
  return ToJson(ModelData{states});
}

void AttachmentBuilder::Restore(const std::string& json) {
  const auto saved = ReadSavedText<ModelData>(*this, json);
  // With nothing usable saved, the attachments stay as they are.
  if (!saved) return;
  for (const auto& [attachmentId, active] : *saved->attachmentAndStates) {
    // Ids that no longer match are skipped, and attachments missing from the save keep their
    // state. Entries apply in saved order: putting one on may take off another, whose own entry
    // can still follow.
    if (Attachment* attachment = Find(attachmentId)) attachment->SetActive(active);
  }
}

std::vector<IBuilderItem*> AttachmentBuilder::Items() {
  const std::vector<Attachment*> attachments = Attachments();
  // The vector is rebuilt because a vector of `Attachment` pointers does not convert to one of
  // `IBuilderItem` pointers.
  return {attachments.begin(), attachments.end()};
}

std::vector<Attachment*> AttachmentBuilder::Attachments() {
  std::vector<Attachment*> attachments;
  // These pointers lead into `_attachments` and hold only while that vector is not resized.
  for (Attachment& attachment : _attachments) attachments.push_back(&attachment);
  return attachments;
}

bool AttachmentBuilder::GetAttachmentState(const std::string& itemId) {
  Attachment* attachment = Find(itemId);
  return attachment && attachment->Active();
}

void AttachmentBuilder::UpdateAttachmentState(const std::string& attachmentId, bool active) {
  Attachment* attachment = Find(attachmentId);
  if (!attachment) throw InvalidOperation("There is no attachment " + attachmentId);
  attachment->SetActive(active);
  // A part group hands the weapon's switch only to the variant that is on at that moment.
  GetWeapon()->RenewInteraction();
  // Raised last, so that listeners find the new state and the renewed interaction. `Restore` does
  // not raise it.
  Updated.Raise(*this);
}

void AttachmentBuilder::Describe(Fields& fields) {
  ItemablePartBuilder::Describe(fields);
  fields.Add("_attachments", _attachments);
}

Attachment* AttachmentBuilder::Find(const std::string& attachmentId) {
  for (Attachment& attachment : _attachments) {
    if (attachment.Id() == attachmentId) return &attachment;
  }
  return nullptr;
}

}  // namespace Build
