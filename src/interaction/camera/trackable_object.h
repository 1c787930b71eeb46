#pragma once

#include "engine/math.h"
#include "engine/scene/event.h"

/// What a `TrackerGameObject` follows. Hold it in a `Ref`.
class ITrackableObject {
 public:
  Event<ITrackableObject&, bool> ActiveStateChanged;
  Event<ITrackableObject&> Destroyed;

  virtual ~ITrackableObject() = default;

  virtual Vec3 Position() const = 0;
};
