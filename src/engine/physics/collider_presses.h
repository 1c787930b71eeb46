#pragma once

#include "engine/scene/ref.h"

class GameObject;

/// For a component that answers the primary pointer on a 3D collider of its own object. It hears
/// of presses made over the interface too, and may ask whether they were.
class IPressable {
 public:
  virtual ~IPressable() = default;

  virtual void OnPress() {}
  /// The press has ended, anywhere, or was cancelled.
  virtual void OnRelease() {}
  /// The press has ended on the object where it began. Comes just before `OnRelease`.
  virtual void OnClick() {}
};

/// Follows the primary pointer through the main camera to the nearest collider that it can see.
class ColliderPresses {
 public:
  void Dispatch();

 private:
  void Release();

  Ref<GameObject> _pressed;
};
