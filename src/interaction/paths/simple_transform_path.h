#pragma once

#include <vector>

#include "engine/scene/transform.h"

/// A bent track through a list of transforms, onto which a finger's position is carried.
class SimpleTransformPath {
 public:
  /// A place on the track, in world space.
  struct Place {
    Vec3 direction;
    /// 0 at the first transform, 1 at the last.
    float normalized;
    Quat rotation;
    Vec3 correctedPosition;
  };

  void AddTransform(Transform* transform) { _transforms.emplace_back(transform); }
  auto begin() const { return _transforms.begin(); }
  auto end() const { return _transforms.end(); }

  float TotalLength() const { return LengthOfFirst(SegmentCount()); }
  /// The place that stands for `point`. The path needs at least two transforms.
  Place Calculate(Vec3 point) const;
  Vec3 GetDirection(Vec3 point) const { return Calculate(point).direction; }

 private:
  struct Segment {
    const Transform& StartPoint;
    const Transform& EndPoint;

    float Length() const { return glm::distance(StartPoint.Position(), EndPoint.Position()); }
    Vec3 Direction() const { return Unit(EndPoint.Position() - StartPoint.Position()); }
  };

  size_t SegmentCount() const { return _transforms.empty() ? 0 : _transforms.size() - 1; }
  Segment SegmentAt(size_t index) const { return {*_transforms[index], *_transforms[index + 1]}; }
  float LengthOfFirst(size_t segments) const;
  size_t SegmentStartingNearest(Vec3 point) const;
  /// The place this far from the start of a segment, along its line.
  Place PlaceOn(size_t index, float distance) const;

  std::vector<Ref<Transform>> _transforms;
};
