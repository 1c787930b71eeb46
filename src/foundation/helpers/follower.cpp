/*
 * Moves the object to the target's position plus an offset, which is not turned with the target
 * even when the rotation is followed.
 */
#include "foundation/helpers/follower.h"

#include "engine/assets/fields.h"

void Follower::Describe(Fields& fields) {
  fields.Add("_targetTransform", _targetTransform);
  fields.Add("_offset", _offset);
  fields.Add("_followRotation", _followRotation);
}

void Follower::OnFrame() {
  if (!_targetTransform) return;
  GetTransform().SetPosition(_targetTransform->Position() + _offset);
  if (_followRotation) GetTransform().SetRotation(_targetTransform->Rotation());
}
