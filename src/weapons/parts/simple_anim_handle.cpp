/*
 * Opens and closes a piece by playing one of two clips, and disables the chosen gun parts while it
 * is closed. The block is added as closing starts and lifted as opening starts, not when the clip
 * ends.
 */
#include "weapons/parts/simple_anim_handle.h"

#include "engine/assets/fields.h"
#include "weapons/guns/gun.h"
#include "weapons/require.h"

void SimpleAnimHandle::SetOpen(bool open) {
  // Ignoring calls during a clip keeps the state and the gun's disabled parts in step with the
  // motion.
  if (_anim->IsPlaying()) return;
  Gun& gun = GetGun();
  // A part that isn't to be blocked leaves a null in its place.
  const Gun::Parts blocked{_blockTrigger ? gun.GetTriggerController() : nullptr,
                           _blockBolt ? gun.GetBoltCarrier() : nullptr};
  if (open) {
    gun.RemoveDisableParts(blocked);
  } else {
    gun.AddDisableParts(blocked);
  }
  // Must come before CurrentClip(), which chooses the clip by `_open`.
  _open = open;
  _swinging = true;
  _anim->Play(CurrentClip()->Name());
}

void SimpleAnimHandle::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("_touchGo", _touchGo);
  fields.Add("_blockTrigger", _blockTrigger);
  fields.Add("_blockBolt", _blockBolt);
  fields.Add("_openClip", _openClip);
  fields.Add("_closeClip", _closeClip);
  fields.Watch("Open", _open);
}

void SimpleAnimHandle::Validate() {
  Require(GetComponent<Animation>(), "the object needs an Animation");
  Require(_touchGo && _openClip && _closeClip, "_touchGo and both clips must be set");
}

void SimpleAnimHandle::OnCreate() {
  _anim = GetComponent<Animation>();
  for (const Asset<AnimationClip>& clip : {_openClip, _closeClip}) {
    // Clips are played by name, so the Animation has to know both.
    if (!_anim->GetClip(clip->Name())) _anim->AddClip(clip);
  }
}

// Hiding the weapon stops the clip where it is.
void SimpleAnimHandle::OnEnable() {
  if (_swinging) _anim->Play(CurrentClip()->Name());
}

void SimpleAnimHandle::OnFirstFrame() {
  AddTapDetector(*_touchGo, [this] { SetOpen(!_open); });
}
