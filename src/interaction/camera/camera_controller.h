#pragma once

#include <array>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "foundation/assets/curve_transitions.h"

class Camera;

/// Fits a fixed area of the world on any screen, and animates the view's size and place.
/// A new animation leaves earlier ones running; the newest writes last.
class CameraController : public Component {
 public:
  enum class Mode { VerticalFit, HorizontalFit };
  friend constexpr auto EnumNames(Mode) { return std::array{"VerticalFit", "HorizontalFit"}; }

  /// How far the view moves aside for the builder panel.
  static constexpr float kBuildX = 3;

  /// Raised when the screen has changed shape. The normal size follows by itself; whoever chose
  /// another size chooses it again.
  Event<> Resized;

  /// The controller created last; may be null.
  static Ref<CameraController> Instance() { return _instance; }
  /// The orthographic size that just shows an area of this size on the screen.
  static float CalculateSizeToFrame(Vec2 size);

  float NormalOrthographicSize() const { return _normalOrthographicSize; }
  float Size() const;
  void SetSize(float size);

  void ChangeSizeTo(float value, const Curve& curve, float time);
  void ChangeSizeTo(float value, CurveTransition curve, float time);
  /// Moves the view aside for the builder panel, or back.
  void ChangePosition(bool build, CurveTransition curve, float time);

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void MeasureScreen();

  static inline Ref<CameraController> _instance;

  Vec2 _frameSize{10, 5};
  Mode _mode = Mode::VerticalFit;
  float _normalOrthographicSize = 0;
  /// The size last asked for.
  float _wantedSize = 0;
  Vec2 _screenSize{0};
  Ref<Camera> _camera;
};
