/*
 * Reduces a drag to its part along one direction. Both ends of the pointer's move are taken into
 * the world at the target's depth, and their difference is projected on the direction and raised
 * as DetectLinearMove.
 */
#include "interaction/detectors/linear_interaction_detector.h"

#include "engine/input/input.h"

LinearInteractionDetector::LinearInteractionDetector(TransformDirection direction,
                                                     GameObject* touchGo, Transform* target,
                                                     IInteractionProvider* provider)
    : InteractionDetector(touchGo, target, provider), _directionProvider([this, direction] {
        // Evaluated anew at each call, so the axis turns with the target. It captures this, which
        // holds because detectors can't be copied.
        return TargetTransform().TransformVector(ExtensionScript::ToVector(direction));
      }) {}

LinearInteractionDetector::LinearInteractionDetector(DirectionProviderDelegate directionProvider,
                                                     GameObject* touchGo, Transform* target,
                                                     IInteractionProvider* provider)
    : InteractionDetector(touchGo, target, provider),
      _directionProvider(std::move(directionProvider)) {}

void LinearInteractionDetector::OnDrag(Vec2 delta) {
  if (!IsMove(delta)) return;
  const Vec3 direction = _directionProvider();
  const Vec2 pointer = Input::PointerPosition();
  const Vec3 move = PointAtTargetDepth(pointer) - PointAtTargetDepth(pointer - delta);
  // With direction (1, 0, 0), a move of (3, 4, 0) gives (3, 0, 0). The direction counts twice, so
  // one of length 2 gives four times as much.
  DetectLinearMove.Raise(direction * glm::dot(direction, move));
}
