#pragma once

#include "engine/scene/transform.h"
#include "interaction/camera/camera_controller.h"

/// Zooms a part of the interface along with the camera, so that the weapons on the carousel keep
/// their distance while the view comes back from the workshop.
class ScaleWithCamera : public Component {
 public:
  /// Ahead of the trackers that read the tiles' places.
  static constexpr int kExecutionOrder = -10;

 protected:
  void OnLateFrame() override {
    if (const CameraController* camera = CameraController::Instance()) {
      GetTransform().SetLocalScale(Vec3(camera->NormalOrthographicSize() / camera->Size()));
    }
  }
};
