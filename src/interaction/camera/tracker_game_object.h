#pragma once

#include <array>

#include "engine/scene/component.h"
#include "interaction/camera/trackable_object.h"

/// Keeps its object where a target is, and shows, hides and destroys it with that target.
class TrackerGameObject : public Component {
 public:
  /// The space of the target's position, and that of the tracker's.
  enum class PositionType { Direct, WorldToScreen, ScreenToWorld, WorldToCanvas };
  friend constexpr auto EnumNames(PositionType) {
    return std::array{"Direct", "WorldToScreen", "ScreenToWorld", "WorldToCanvas"};
  }

  ITrackableObject* Target() const { return _target; }
  void SetTarget(ITrackableObject* target);
  PositionType Type() const { return _type; }
  void SetType(PositionType type);
  Vec3 Offset() const { return _offset; }
  void SetOffset(Vec3 offset);

  void UpdatePosition();

 protected:
  void Describe(Fields& fields) override;
  void OnLateFrame() override { UpdatePosition(); }

 private:
  Vec3 TrackedPosition() const;
  Vec3 OnRootRectangle(Vec2 viewportPoint) const;
  void OnTargetActiveStateChanged(ITrackableObject& target, bool active);
  void OnTargetDestroyed(ITrackableObject& target);

  Vec3 _offset{0};
  PositionType _type = PositionType::Direct;
  Ref<ITrackableObject> _target;
};
