/*
 * Copies the main camera's rotation late in the frame; without a camera the rotation stays as it
 * is.
 */
#include "bounce/objects/face_camera.h"

#include "engine/render/camera.h"

namespace Game::Bounce {

void FaceCamera::OnLateFrame() {
  if (const Camera* camera = Camera::Main()) {
    GetTransform().SetRotation(camera->GetTransform().Rotation());
  }
}

}  // namespace Game::Bounce
