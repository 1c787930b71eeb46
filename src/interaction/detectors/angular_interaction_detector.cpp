/*
 * Measures each drag as an angle about the pivot. The pointer's places before and after the move
 * are taken into the world at the target's depth, flattened onto the plane across the axis, and
 * compared; the signed result goes out through DetectRotate.
 */
#include "interaction/detectors/angular_interaction_detector.h"

#include "engine/input/input.h"
#include "engine/shared.h"

namespace {

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  const float squaredLength = SqrLength(normal);
  // Takes away the part of v along the normal, which may have any length: (1, 2, 3) with normal
  // (0, 0, 2) gives (1, 2, 0). A zero normal would divide by zero, so v returns unchanged.
  return squaredLength > 0 ? v - normal * (glm::dot(v, normal) / squaredLength) : v;
}

}  // namespace

Vec2 AngularInteractionDetector::DefaultMousePointerProvider::MousePosition() const {
  return Input::PointerPosition();
}

AngularInteractionDetector::AngularInteractionDetector(TransformDirection direction,
                                                       GameObject* touchGo, Transform* pivot,
                                                       IInteractionProvider* provider,
                                                       IMousePointerProvider* pointer)
    : InteractionDetector(touchGo, pivot, provider),
      pivotTrans(pivot),
      _direction(direction),
      _mousePointerProvider(pointer) {}

IMousePointerProvider& AngularInteractionDetector::DEFAULT_MOUSE_POINTER_PROVIDER() {
  return Shared<DefaultMousePointerProvider>();
}

IMousePointerProvider& AngularInteractionDetector::MousePointerProvider() const {
  return _mousePointerProvider ? *_mousePointerProvider : DEFAULT_MOUSE_POINTER_PROVIDER();
}

Vec3 AngularInteractionDetector::DetectDirection() const {
  return TargetTransform().TransformVector(ExtensionScript::ToVector(_direction));
}

void AngularInteractionDetector::OnDrag(Vec2 delta) {
  if (!IsMove(delta)) return;
  const Vec2 pointer = MousePointerProvider().MousePosition();
  const Vec3 pivot = PivotTrans().Position();
  const Vec3 axis = DetectDirection();
  // The provider tells only where the pointer is now; subtracting the delta gives where it was.
  const Vec3 from = ProjectOnPlane(PointAtTargetDepth(pointer - delta) - pivot, axis);
  const Vec3 to = ProjectOnPlane(PointAtTargetDepth(pointer) - pivot, axis);
  const float angle = AngleBetween(from, to);
  // The cross product points along the axis for a positive turn: about z, from x to y gives 90,
  // and from y to x gives -90.
  DetectRotate.Raise(glm::dot(axis, glm::cross(from, to)) > 0 ? angle : -angle);
}
