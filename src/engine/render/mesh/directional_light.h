#pragma once

#include "engine/render/device/frame.h"
#include "engine/scene/component.h"

/// Lights meshes along its object's +z, and casts their soft shadows on a level floor.
class DirectionalLight : public Component {
 public:
  /// The one enabled last, or null.
  static const DirectionalLight* Current();

  Lighting GetLighting() const;
  Color ShadowColor() const { return _shadowColor; }
  /// In pixels of a screen 1080 high.
  float ShadowBlur() const { return _shadowBlur; }
  float FloorHeight() const { return _floorHeight; }

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color = Lighting().color;
  Color _ambient = Lighting().ambient;
  Color _shadowColor{0.02f, 0.1f, 0.16f, 0.38f};
  float _shadowBlur = 9;
  float _floorHeight = 0;
};
