/*
 * Flips the picture by negating x in the projection, and inverts culling during drawing because a
 * mirror image reverses the winding of triangles. The projection is rebuilt when the flip is set
 * or the aspect changes. Apart from that, a routine mirrors the main camera once after a delay.
 */
#include "interaction/camera/mirror_flip_camera.h"

#include <cmath>

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/routines/waits.h"

namespace {

constexpr float kMirrorDelay = 3;
constexpr float kAspectTolerance = 0.01f;

void Mirror(Camera& camera) { camera.SetProjection(glm::scale(camera.Projection(), {-1, 1, 1})); }

}  // namespace

void MirrorFlipCamera::SetFlipHorizontal(bool flip) {
  flipHorizontal = flip;
  RebuildProjection();
}

void MirrorFlipCamera::beginCameraRendering(Camera& camera) {
  if (!GetGameObject().ActiveInHierarchy()) return;
  camera.SetInvertCulling(flipHorizontal);
  // aspectRatio starts at zero unless loaded otherwise, so the first drawing normally rebuilds the
  // projection.
  if (std::abs(OwnCamera().Aspect() - aspectRatio) <= kAspectTolerance) return;
  aspectRatio = OwnCamera().Aspect();
  RebuildProjection();
}

void MirrorFlipCamera::endCameraRendering(Camera& camera) {
  if (GetGameObject().ActiveInHierarchy()) camera.SetInvertCulling(false);
}

void MirrorFlipCamera::Describe(Fields& fields) {
  fields.Add("flipHorizontal", flipHorizontal);
  fields.Add("aspectRatio", aspectRatio);
}

Camera& MirrorFlipCamera::OwnCamera() {
  if (!_camera) _camera = GetComponent<Camera>();
  return *_camera;
}

void MirrorFlipCamera::RebuildProjection() {
  // Mirror multiplies the projection already there, so without this reset a second flip would undo
  // the first.
  OwnCamera().ResetProjection();
  if (flipHorizontal) Mirror(OwnCamera());
}

Routine MirrorFlipCamera::MirrorMainCameraLater() {
  co_await Seconds(kMirrorDelay);
  if (Camera* camera = Camera::Main()) Mirror(*camera);
}
