#pragma once

#include "engine/math.h"
#include "engine/scene/event.h"

class GameObject;

/// A source of drags: a finger, or something that stands in for one. Hold it in a `Ref`.
class IInteractionProvider {
 public:
  /// With the object under the touch, or null.
  Event<GameObject*> DragStart;
  /// With the last velocity, in pixels a second.
  Event<Vec2> DragEnd;
  /// With the move since the previous event, in pixels.
  Event<Vec2> Drag;

  virtual ~IInteractionProvider() = default;
};

/// A source of drags that no finger makes.
class IAutoInteractionProvider : public IInteractionProvider {
 public:
  virtual void Start() = 0;
  virtual void Stop() = 0;
};
