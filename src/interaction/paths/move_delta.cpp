/*
 * Works out the two ends of a slide, either from two marker transforms or from the bound start
 * plus an offset along an axis, and turns shares of that travel into positions and moves into
 * shares.
 */
#include "interaction/paths/move_delta.h"

#include "engine/assets/fields.h"

void MoveDelta::Describe(Fields& fields) {
  fields.Add("_usePoints", _usePoints);
  fields.Add("_minPoint", _minPoint);
  fields.Add("_maxPoint", _maxPoint);
  fields.Add("_moveDirection", _moveDirection);
  fields.Add("_deltaPos", _deltaPos);
}

void MoveDelta::SetTransform(Transform* transform) {
  _transform = transform;
  _startPoint = _transform->LocalPosition();
}

Vec3 MoveDelta::StartPosition() const {
  return _usePoints ? _minPoint->LocalPosition() : _startPoint;
}

Vec3 MoveDelta::EndPosition() const {
  if (_usePoints) return _maxPoint->LocalPosition();
  return _startPoint + ExtensionScript::ToVector(_moveDirection) * _deltaPos;
}

Vec3 MoveDelta::GetLocalPosition(float normalized) const {
  return Lerp(StartPosition(), EndPosition(), normalized);
}

float MoveDelta::GetDeltaNormalizedOfDistance(Vec3 move) const {
  // The dot product gives only the sign; the size is the move's whole length. On a slide from (0,
  // 0, 0) to (0, 2, 0), a move of (0, -0.5, 0) gives -0.5 / 2 = -0.25.
  const bool backwards = glm::dot(EndPosition() - StartPosition(), move) < 0;
  return GetDeltaNormalizedOfDistance(backwards ? -glm::length(move) : glm::length(move));
}

float MoveDelta::GetDeltaNormalizedOfDistance(float distance) const {
  const float travel = glm::distance(StartPosition(), EndPosition());
  return travel > 0 ? distance / travel : 0;
}
