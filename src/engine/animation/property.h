#pragma once

#include <memory>

#include "engine/animation/track.h"

class GameObject;

/// One value of one object that clips can drive. It remembers the value at rest: the one that it
/// found there, or that something other than a clip has set since.
class Property {
 public:
  /// The object's property that the track names. Throws a `ContentError` when it has none.
  static std::unique_ptr<Property> Find(GameObject& object, const Track& track);

  virtual ~Property() = default;

  /// False once the value's owner is destroyed; nothing else may be called then.
  virtual bool IsAlive() const = 0;
  virtual bool Takes(const Track& track) const = 0;
  virtual void Apply(const Track& track, float time) = 0;
  virtual void ReturnToRest() = 0;
};
