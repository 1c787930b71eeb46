/*
 * Finds the main camera and converts points between world, viewport and screen. Viewport x and y
 * run from 0 to 1 across the view, and z is the depth in front of the camera; the screen versions
 * only scale x and y by the screen size. Rays and views build on the same conversions.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/fields.h"
#include "engine/scene/enabled_set.h"
#include "engine/screen.h"

Camera* Camera::Main() {
  Camera* main = nullptr;
  EnabledSet<Camera>::ForEach([&](Camera& camera) {
    // The first enabled camera marked as main wins, in the order of the set.
    if (!main && camera._main) main = &camera;
  });
  return main;
}

void Camera::Describe(Fields& fields) {
  fields.Add("main", _main);
  fields.Add("orthographic", _orthographic);
  fields.Add("size", _size);
  fields.Add("fieldOfView", _fieldOfView);
  fields.Add("near", _near);
  fields.Add("far", _far);
  fields.Add("clearColor", _clearColor);
  fields.Add("layers", _layers);
}

void Camera::OnCreate() {
  // A list of layers replaces the default mask, while an empty one leaves it as it is.
  if (!_layers.empty()) _cullingMask = 0;
  for (const std::string& layer : _layers) _cullingMask |= Layers::Mask({layer});
}

void Camera::OnEnable() { EnabledSet<Camera>::Add(*this); }
void Camera::OnDisable() { EnabledSet<Camera>::Remove(*this); }

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Mat4 Camera::ProjectionFor(float aspect) const {
  if (_customProjection) return *_customProjection;
  if (!_orthographic) return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _near, _far);
  // `_size` is half the height: 5 at aspect 2 shows 20 by 10.
  return glm::orthoLH_NO(-_size * aspect, _size * aspect, -_size, _size, _near, _far);
}

Mat4 Camera::WorldToCamera() const {
  const Mat4 unturn = glm::mat4_cast(glm::inverse(GetTransform().Rotation()));
  // The shift is applied before the turn, and the object's scale is left out.
  return glm::translate(unturn, -GetTransform().Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec4 local = WorldToCamera() * Vec4(point, 1);
  const Vec4 clip = Projection() * local;
  // In a perspective view w is 0 for a point level with the camera, which has no place in the
  // viewport.
  return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Mat4 projection = Projection();
  // A point on the axis at the wanted depth supplies w and any sideways shift of the projection.
  // With those known, x and y can be solved with a 2 by 2 inverse.
  const Vec4 onAxis = projection * Vec4(0, 0, point.z, 1);
  const Vec2 clip = (Vec2(point) * 2.f - 1.f) * onAxis.w;
  const Vec2 across = glm::inverse(glm::mat2(projection)) * (clip - Vec2(onAxis));
  return GetTransform().Position() + GetTransform().Rotation() * Vec3(across, point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Camera::Ray Camera::ScreenPointToRay(Vec2 point) const {
  // The ray starts on the near plane, so hit distances count from there and not from the camera.
  const Vec3 origin = ScreenToWorldPoint({point, _near});
  return {origin, Unit(ScreenToWorldPoint({point, _far}) - origin)};
}

View Camera::ViewFor(float aspect) const {
  const Transform& pose = GetTransform();
  return {ProjectionFor(aspect) * WorldToCamera(),
          pose.Position(),
          pose.Right(),
          pose.Up(),
          pose.Forward(),
          _orthographic};
}
