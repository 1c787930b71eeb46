/*
 * Moves a handle by drags and leaves it in place on release. A grab puts the part in transition,
 * which SetNormalized demands; each drag then adds its share to the stored travel, and the release
 * ends the transition.
 */
#include "weapons/parts/handle.h"

#include "engine/assets/fields.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

void Handle::SetNormalized(float value) {
  RequireTransition();
  // MovePiece clamps before it stores: from 0.9, a drag of 0.3 ends at 1, passes the 0.95 mark and
  // plays `_soundEnd`. Listeners get the clamped value.
  MovePiece(_handleTransformDelta, _normalized, value).PlayEndSounds(_soundStart, _soundEnd);
  HandleMoved.Raise(_normalized);
}

void Handle::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("_handle", _handle);
  fields.Add("_handleTransformDelta", _handleTransformDelta);
  fields.Add("_haveButton", _haveButton);
  fields.Add("_button", _button);
  fields.Add("_buttonTransformDelta", _buttonTransformDelta);
  fields.Add("_soundStart", _soundStart);
  fields.Add("_soundEnd", _soundEnd);
  fields.Watch("Normalized", _normalized);
}

void Handle::Validate() {
  Require(_handle, "_handle must be set");
  RequireTravel(_handleTransformDelta);
}

void Handle::OnFirstFrame() {
  // Bound before AddDragDetector, which dereferences the delta's transform.
  _handleTransformDelta.SetTransform(_handle);
  if (_button) _buttonTransformDelta.SetTransform(_button);
  AddDragDetector(_handleTransformDelta,
                  [this](float share) { SetNormalized(_normalized + share); });
}

void Handle::SetHeld(bool held) {
  if (_button) _buttonTransformDelta.SetNormalized(held ? 1 : 0);
  SetInTransition(held);
}
