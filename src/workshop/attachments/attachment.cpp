/*
 * Puts a weapon's pieces on and takes them off, with a slide for show. The state changes at once
 * and the movement follows: a piece put on slides in itself, while one taken off is hidden
 * immediately and a copy of it fades away. The resting place is recorded once, and both ways bring
 * the piece back to it.
 */
#include "workshop/attachments/attachment.h"

#include "engine/assets/fields.h"
#include "engine/scene/instantiate.h"
#include "workshop/attachments/attachment_slide.h"

namespace Build {
namespace {

constexpr float kShowTime = 0.6f;
constexpr float kHideTime = 0.3f;

}  // namespace

const Asset<Sprite>& Attachment::Icon() {
  if (_icon) return _icon;
  if (auto* renderer = _gameObject->GetComponentInChildren<SpriteRenderer>()) {
    _icon = renderer->GetSprite();
  }
  return _icon;
}

bool Attachment::Active() {
  // Until the first request or change, the state is whatever the object's own flag says.
  if (!_active) _active = _gameObject->ActiveSelf();
  return *_active;
}

void Attachment::SetActive(bool active) {
  if (active == Active()) return;
  _active = active;
  active ? PutOn() : TakeOff();
}

void Attachment::Describe(Fields& fields) {
  fields.Add("_name", _name);
  fields.Add("_gameObject", _gameObject);
  fields.Add("_lockDetails", _lockDetails);
  fields.Add("_disableObjects", _disableObjects);
  fields.Add("_icon", _icon);
  fields.Add("_moveEffectDelta", _moveEffectDelta);
}

void Attachment::PutOn() {
  _gameObject->SetActive(true);
  for (GameObject* excluded : _disableObjects) Exclude(*excluded);
  RememberPlace();
  AttachmentSlide::Stop(*_gameObject);
  const Vec3 place = *_originalLocalPos;
  // With a resting place of (3, 0) and a delta of (1, 0), it slides from (2, 0) to (3, 0) while
  // its alpha goes to 1.
  AttachmentSlide::Play(*_gameObject, {place - Vec3(_moveEffectDelta, 0), place, 1,
                                       CurveTransition::EaseOut, kShowTime});
}

void Attachment::TakeOff() {
  RememberPlace();
  AttachmentSlide::Stop(*_gameObject);
  // The copy has to be made before the object is switched off. A piece that is not on show has
  // nothing to fade.
  if (_gameObject->ActiveInHierarchy()) FadeOutCopy();
  _gameObject->SetActive(false);
  _gameObject->GetTransform().SetLocalPosition(*_originalLocalPos);
}

void Attachment::Exclude(GameObject& object) {
  for (Attachment* sibling : _attachmentGroup->Attachments()) {
    // An excluded attachment goes through its own `SetActive`, so that its remembered state, which
    // is also what gets saved, stays right. Other objects are just switched off.
    if (sibling->_gameObject == &object) return sibling->SetActive(false);
  }
  object.SetActive(false);
}

void Attachment::RememberPlace() {
  // Recorded only once, because later the object may be midway through a slide.
  if (_originalLocalPos) return;
  Transform& transform = _gameObject->GetTransform();
  _originalLocalPos = transform.LocalPosition();
  transform.SetLocalPosition(*_originalLocalPos - Vec3(_moveEffectDelta, 0));
}

// The attachment itself is gone at once, so that the gun never fires through a fading silencer.
void Attachment::FadeOutCopy() {
  const Transform& own = _gameObject->GetTransform();
  const Ref<GameObject> copy = Instantiate(*_gameObject, own.Position(), own.Rotation());
  Transform& transform = copy->GetTransform();
  transform.SetLocalScale(own.WorldScale());
  transform.SetParent(own.Parent()->Parent());

  // Read after the change of parent, since the slide works in the new parent's space.
  const Vec3 start = transform.LocalPosition();
  AttachmentSlide::Play(
      *copy, {start, start - Vec3(_moveEffectDelta, 0), 0, CurveTransition::Backout, kHideTime},
      [copy] { Destroy(copy); });
}

}  // namespace Build
