/*
 * Copies a target's position to this object late in each frame, converted between world, screen
 * and canvas as the type asks. Changes of type or offset apply at once. The target's events drive
 * the rest: its active state is passed on to this object, and its destruction destroys this object
 * too.
 */
#include "interaction/camera/tracker_game_object.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

void TrackerGameObject::SetTarget(ITrackableObject* target) {
  // A target that has died reads as null here and needs no unsubscribing. A live one must lose its
  // handlers, or it would go on hiding and destroying this object.
  if (_target) {
    _target->ActiveStateChanged.Remove(this);
    _target->Destroyed.Remove(this);
  }
  _target = target;
  if (!_target) return;
  _target->ActiveStateChanged.Add(this, &TrackerGameObject::OnTargetActiveStateChanged);
  _target->Destroyed.Add(this, &TrackerGameObject::OnTargetDestroyed);
}

void TrackerGameObject::SetType(PositionType type) {
  _type = type;
  UpdatePosition();
}

void TrackerGameObject::SetOffset(Vec3 offset) {
  _offset = offset;
  UpdatePosition();
}

void TrackerGameObject::UpdatePosition() {
  // Without a target the object stays where it was last put.
  if (_target) GetTransform().SetPosition(TrackedPosition());
}

void TrackerGameObject::Describe(Fields& fields) {
  fields.Add("_offset", _offset);
  fields.Add("_type", _type);
}

Vec3 TrackerGameObject::TrackedPosition() const {
  const Vec3 position = _target->Position();
  const Ref<Camera> camera = Camera::Main();
  switch (_type) {
    case PositionType::Direct:
      return position + _offset;
    case PositionType::WorldToScreen:
      return camera->WorldToScreenPoint(position) + _offset;
    case PositionType::ScreenToWorld:
      return Vec3(Vec2(camera->ScreenToWorldPoint(position)), GetTransform().Position().z) +
             _offset;
    case PositionType::WorldToCanvas:
      // Viewport coordinates run from 0 to 1 across the picture, whatever its size in pixels.
      return OnRootRectangle(Vec2(camera->WorldToViewportPoint(position)));
  }
  // Reached only by a value outside the enumeration.
  throw std::out_of_range("Unknown position type");
}

Vec3 TrackerGameObject::OnRootRectangle(Vec2 viewportPoint) const {
  const Transform& root = GetTransform().Root();
  const auto* rectangle = root.GetComponent<RectTransform>();
  if (!rectangle) throw InvalidOperation("The tracker's root is not an interface rectangle");
  const Rect corners = rectangle->ScreenRect();
  // Across a rectangle from 100 to 900, a viewport x of 0.25 gives 300. Depth comes from the root.
  return {Lerp(corners.min.x, corners.max.x, viewportPoint.x),
          Lerp(corners.min.y, corners.max.y, viewportPoint.y), root.Position().z};
}

void TrackerGameObject::OnTargetActiveStateChanged(ITrackableObject&, bool active) {
  GetGameObject().SetActive(active);
}

void TrackerGameObject::OnTargetDestroyed(ITrackableObject&) {
  // Lets go of the target first, so that no handler of this tracker remains on it.
  SetTarget(nullptr);
  Destroy(&GetGameObject());
}
