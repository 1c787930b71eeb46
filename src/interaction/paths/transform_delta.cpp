/*
 * Adds a turn to the slide of `MoveDelta`, with both driven by the same share of travel.
 * `SetTransform` has to come first, since it binds the part and records the start pose that the
 * other methods measure from.
 */
#include "interaction/paths/transform_delta.h"

#include "engine/assets/fields.h"

void TransformDelta::Describe(Fields& fields) {
  MoveDelta::Describe(fields);
  fields.Add("_isPositionMainDriver", _isPositionMainDriver);
  fields.Add("_rotDirection", _rotDirection);
  fields.Add("_deltaRot", _deltaRot);
}

void TransformDelta::SetTransform(Transform* transform) {
  MoveDelta::SetTransform(transform);
  _startRotation = _transform->LocalRotation();
}

Quat TransformDelta::StartRotation() const {
  return _usePoints ? _minPoint->LocalRotation() : _startRotation;
}

Quat TransformDelta::EndRotation() const {
  if (_usePoints) return _maxPoint->LocalRotation();
  // The turn is multiplied on the left, so it goes about an axis of the parent's space, not one
  // already tilted by the start rotation.
  return AngleAxis(_deltaRot, ExtensionScript::ToVector(_rotDirection)) * _startRotation;
}

Quat TransformDelta::GetLocalRotation(float normalized) const {
  return Lerp(StartRotation(), EndRotation(), normalized);
}

float TransformDelta::Normalized() const {
  // Only the driving half of the pose is read back, though `SetNormalized` writes both. A part 0.5
  // from the start of a slide of 2 reads 0.25.
  if (_isPositionMainDriver) {
    return GetDeltaNormalizedOfDistance(
        glm::distance(_transform->LocalPosition(), StartPosition()));
  }
  return GetDeltaNormalizedOfAngle(AngleBetween(_transform->LocalRotation(), StartRotation()));
}

void TransformDelta::SetNormalized(float normalized) {
  _transform->SetLocalPosition(GetLocalPosition(normalized));
  _transform->SetLocalRotation(GetLocalRotation(normalized));
}

float TransformDelta::GetDeltaNormalizedOfAngle(float degrees) const {
  const float travel = AngleBetween(StartRotation(), EndRotation());
  return travel > 0 ? degrees / travel : 0;
}
