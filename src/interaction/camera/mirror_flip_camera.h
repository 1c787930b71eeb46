#pragma once

#include "engine/scene/component.h"

class Camera;

/// Mirrors its camera's picture from left to right.
class MirrorFlipCamera : public Component {
 public:
  bool FlipHorizontal() const { return flipHorizontal; }
  void SetFlipHorizontal(bool flip);

  /// For a renderer to call around drawing with `camera`.
  void beginCameraRendering(Camera& camera);
  void endCameraRendering(Camera& camera);

 protected:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override { StartRoutine(MirrorMainCameraLater()); }

 private:
  Camera& OwnCamera();
  void RebuildProjection();
  Routine MirrorMainCameraLater();

  Ref<Camera> _camera;
  bool flipHorizontal = false;
  float aspectRatio = 0;
};
