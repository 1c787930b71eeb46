#pragma once

#include <functional>
#include <utility>

#include "interaction/detectors/interaction_detector.h"
#include "interaction/paths/transform_direction.h"

/// Gives a direction in world space.
using DirectionProviderDelegate = std::function<Vec3()>;

/// Turns a drag into a world-space move along one axis.
class LinearInteractionDetector : public InteractionDetector {
 public:
  Event<Vec3> DetectLinearMove;

  /// Along one of the target's own axes, its scale included.
  LinearInteractionDetector(TransformDirection direction, GameObject* touchGo, Transform* target,
                            IInteractionProvider* provider);
  LinearInteractionDetector(DirectionProviderDelegate directionProvider, GameObject* touchGo,
                            Transform* target, IInteractionProvider* provider);

  const DirectionProviderDelegate& DirectionProvider() const { return _directionProvider; }
  void SetDirectionProvider(DirectionProviderDelegate value) {
    _directionProvider = std::move(value);
  }

 protected:
  void OnDrag(Vec2 delta) override;

 private:
  DirectionProviderDelegate _directionProvider;
};
