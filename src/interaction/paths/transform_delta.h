#pragma once

#include "interaction/paths/move_delta.h"

/// A part's slide and turn between two local poses, measured as a travel from 0 to 1.
class TransformDelta : private MoveDelta {
 public:
  using MoveDelta::EndPosition;
  using MoveDelta::GetDeltaNormalizedOfDistance;
  using MoveDelta::GetLocalPosition;
  using MoveDelta::GetTransform;
  using MoveDelta::MoveDirection;
  using MoveDelta::StartPosition;

  void Describe(Fields& fields);

  /// Binds the moving transform; its pose now is the start of its travel.
  void SetTransform(Transform* transform);

  /// Whether the part is dragged along `MoveDirection`, or else turned about `RotDirection`.
  bool IsPositionMainDriver() const { return _isPositionMainDriver; }
  TransformDirection RotDirection() const { return _rotDirection; }
  Quat StartRotation() const;
  Quat EndRotation() const;
  Quat GetLocalRotation(float normalized) const;

  /// The travel, read back from the transform's pose.
  float Normalized() const;
  /// Poses the transform: both its position and its rotation.
  void SetNormalized(float normalized);

  /// The share of the travel that a turn covers; 0 when the part does not turn.
  float GetDeltaNormalizedOfAngle(float degrees) const;

 private:
  bool _isPositionMainDriver = false;
  TransformDirection _rotDirection = TransformDirection::Up;
  float _deltaRot = 0;
  Quat _startRotation{1, 0, 0, 0};
};
