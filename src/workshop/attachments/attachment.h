#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"
#include "workshop/builders/part_builder.h"

namespace Build {

class Attachment;

/// The attachments of one weapon, among which each finds those that it excludes.
class IAttachmentGroup {
 public:
  virtual ~IAttachmentGroup() = default;
  virtual std::vector<Attachment*> Attachments() = 0;
};

/// A piece of a weapon that the player puts on or takes off.
class Attachment : public Tracked, public IBuilderItem {
 public:
  const LockDetails& GetLockDetails() const override { return _lockDetails; }
  std::string Id() const override { return _gunId + "_Attachment_" + _gameObject->Name(); }
  const std::string& GunId() const { return _gunId; }
  void SetGunId(std::string id) { _gunId = std::move(id); }
  void SetAttachmentGroup(IAttachmentGroup* group) { _attachmentGroup = group; }

  /// Its own picture, unless it has been given another. May be null.
  const Asset<Sprite>& Icon();

  bool Active();
  /// Slides it on or off. Putting it on takes off all that it excludes.
  void SetActive(bool active);

  void Describe(Fields& fields);

 private:
  void PutOn();
  void TakeOff();
  void Exclude(GameObject& object);
  void RememberPlace();
  void FadeOutCopy();

  std::string _name;
  Ref<GameObject> _gameObject;
  LockDetails _lockDetails;
  std::vector<Ref<GameObject>> _disableObjects;
  Asset<Sprite> _icon;
  /// The way it travels as it slides on.
  Vec2 _moveEffectDelta{1, 0};

  std::string _gunId;
  Ref<IAttachmentGroup> _attachmentGroup;
  std::optional<Vec3> _originalLocalPos;
  std::optional<bool> _active;
};

}  // namespace Build
