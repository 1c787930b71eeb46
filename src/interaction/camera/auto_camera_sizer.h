/*
 * Holds the size to show and the result of fitting it, which is worked out once and does not
 * follow later changes of the screen.
 */
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "foundation/bases/initializable.h"

/// Sizes its camera, once, to show a given height or width of the world.
class AutoCameraSizer : public Component, public IInitializable {
 public:
  enum class Mode { VerticalFit, HorizontalFit };
  friend constexpr auto EnumNames(Mode) { return std::array{"VerticalFit", "HorizontalFit"}; }

  bool Initialized() const override { return _initialized; }
  void Init() override;
  float NormalOrthographicSize() const { return _normalOrthographicSize; }

 protected:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override { Init(); }

 private:
  // The full height or width in world units, as _mode tells; the camera gets half the height.
  float _size = 5;
  Mode _mode = Mode::VerticalFit;
  bool _initialized = false;
  float _normalOrthographicSize = 0;
};
