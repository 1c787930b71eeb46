#pragma once

#include "interaction/detectors/interaction_detector.h"
#include "interaction/paths/transform_direction.h"

/// Tells where a pointer is on screen. Hold it in a `Ref`.
class IMousePointerProvider {
 public:
  virtual ~IMousePointerProvider() = default;

  virtual Vec2 MousePosition() const = 0;
};

/// Turns a drag into a signed angle, in degrees, about a pivot.
class AngularInteractionDetector : public InteractionDetector {
 public:
  /// The player's own pointer.
  class DefaultMousePointerProvider : public Tracked, public IMousePointerProvider {
   public:
    Vec2 MousePosition() const override;
  };

  Event<float> DetectRotate;

  AngularInteractionDetector(TransformDirection direction, GameObject* touchGo, Transform* pivot,
                             IInteractionProvider* provider,
                             IMousePointerProvider* pointer = nullptr);

  static IMousePointerProvider& DEFAULT_MOUSE_POINTER_PROVIDER();
  /// The default, unless another is set and still lives.
  IMousePointerProvider& MousePointerProvider() const;
  void SetMousePointerProvider(IMousePointerProvider* pointer) { _mousePointerProvider = pointer; }

  Transform& PivotTrans() const { return pivotTrans ? *pivotTrans : TargetTransform(); }
  /// The axis of the turn, in world space.
  Vec3 DetectDirection() const;

 protected:
  void OnDrag(Vec2 delta) override;

 private:
  Ref<Transform> pivotTrans;
  TransformDirection _direction;
  Ref<IMousePointerProvider> _mousePointerProvider;
};
