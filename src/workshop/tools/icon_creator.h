#pragma once

#include <string>

#include "engine/render/sprite_renderer.h"

/// Writes what the camera beside it sees as a square icon, as high as the screen.
class IconCreator : public Component {
 public:
  std::string IconName;

  static std::string GetScreenShotPath(const std::string& name);

  const Asset<Material>& GetMaterial() const { return _renderer->GetMaterial(); }
  void SetMaterial(Asset<Material> material) { _renderer->SetMaterial(std::move(material)); }
  void TakeScreenShot();

 protected:
  void Describe(Fields& fields) override;

 private:
  Ref<SpriteRenderer> _renderer;
  /// Without effect: the screen sets the size.
  int resWidth = 256;
  int resHeight = 256;
};

/// Has an `IconCreator` make the icon of a material when S is pressed.
class IconCreate : public Component {
 public:
  static constexpr const char* TEXTURE_NAME = "_DetailTex1";

  void TakeScreenShot();

 protected:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<IconCreator> _screenShotTest;
  Asset<Material> _material;
  Vec2 _textureScale{0.5f, 0.5f};
  std::string _iconName;
};
