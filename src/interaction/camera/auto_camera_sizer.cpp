/*
 * Turns the configured height or width into the camera's orthographic size, at the first frame or
 * at an earlier Init.
 */
#include "interaction/camera/auto_camera_sizer.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"

void AutoCameraSizer::Init() {
  if (_initialized) return;
  const Ref<Camera> camera = GetComponent<Camera>();
  // A width of 5 at an aspect of 2 gives a height of 2.5.
  const float height = _mode == Mode::VerticalFit ? _size : _size / camera->Aspect();
  _normalOrthographicSize = height / 2;
  camera->SetOrthographicSize(_normalOrthographicSize);
  _initialized = true;
}

void AutoCameraSizer::Describe(Fields& fields) {
  fields.Add("_size", _size);
  fields.Add("_mode", _mode);
}
