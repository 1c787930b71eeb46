#pragma once

#include "engine/scene/game_object.h"

/// Marks a component that follows another object.
class IFollower {
 public:
  virtual ~IFollower() = default;
};

/// Keeps its object at an offset from a target.
class Follower : public Component, public IFollower {
 public:
  Ref<Transform> TargetTransform() const { return _targetTransform; }
  void SetTargetTransform(Transform* target) { _targetTransform = target; }

 protected:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override { OnFrame(); }
  void OnFrame() override;

 private:
  Ref<Transform> _targetTransform;
  Vec3 _offset;
  bool _followRotation = false;
};
