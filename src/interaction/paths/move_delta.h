#pragma once

#include "engine/scene/transform.h"
#include "interaction/paths/transform_direction.h"

/// A part's slide between two local positions, measured as a travel from 0 to 1.
class MoveDelta {
 public:
  void Describe(Fields& fields);

  Transform* GetTransform() const { return _transform; }
  /// Binds the moving transform; where it stands now is the start of its slide.
  void SetTransform(Transform* transform);

  TransformDirection MoveDirection() const { return _moveDirection; }
  Vec3 StartPosition() const;
  Vec3 EndPosition() const;
  Vec3 GetLocalPosition(float normalized) const;

  /// The share of the travel that a move covers: negative against it, 0 when there is no travel.
  float GetDeltaNormalizedOfDistance(Vec3 move) const;
  float GetDeltaNormalizedOfDistance(float distance) const;

 protected:
  bool _usePoints = false;
  Ref<Transform> _minPoint;
  Ref<Transform> _maxPoint;
  Ref<Transform> _transform;

 private:
  TransformDirection _moveDirection = TransformDirection::Up;
  float _deltaPos = 0;
  Vec3 _startPoint{0};
};
