#pragma once

#include "engine/render/camera.h"
#include "foundation/bases/mono_behaviour.h"

namespace Game::Bounce {

/// Widens the camera's view until the whole arena is in it, on a screen of any shape.
class LevelCameraResizer : public MonoBehaviour {
 public:
  enum class Direction { UpRight, DownRight, DownLeft, UpLeft };

  /// The vertical field of view that shows the arena.
  float GetTargetAngleForCamera() const;
  /// How far a point lies off the line of sight: sideways in x, up or down in y.
  Vec2 CalculateAngleForPoint(Vec3 point) const;
  void SetVAngleForCamera(float angle) { _camera->SetFieldOfView(angle); }

  /// These convert between the half-angles that span the screen's height and its width.
  static float ToVAngle(float hAngle);
  static float ToHAngle(float vAngle);
  static Vec2 GetOffSetForDirection(Direction direction);
  static Direction GetDirectionOf(const Transform& object);

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void LevelManagerOnLevelLoaded();

  float _minFOV = 44;
  Ref<Camera> _camera;

  Vec2 _fittedScreen{0};
};

}  // namespace Game::Bounce
