#pragma once

#include "engine/assets/drawing.h"
#include "engine/assets/sprite_patches.h"
#include "engine/assets/texture.h"

/// One layer of a drawing, named "DRAWING/layer". Lengths are in world units.
class Sprite : public Resource {
 public:
  static constexpr const char* kKind = "sprite";
  /// How many pixels of a drawing, and of the interface, make one unit.
  static constexpr float kPixelsPerUnit = 100;

  static Asset<Sprite> FindByName(const std::string& name);
  void Load(const FieldReader& source) override;

  const Asset<Texture>& GetTexture() const { return _texture; }
  /// A whole sprite has `Uv`; one that was baked in pieces has `Patches`.
  bool IsWhole() const { return _patches.empty(); }
  /// Texture coordinates, counted from the picture's top left: `min` is the sprite's top left.
  Rect Uv() const { return _uv; }
  const std::vector<SpritePatch>& Patches() const { return _patches; }
  Vec2 Size() const { return _layer->size; }
  /// The picture's rectangle around the pivot.
  Rect Bounds() const { return Rect::Around(_layer->center - _layer->pivot, _layer->size); }
  /// Where the pivot lies in the drawing.
  Vec2 Place() const { return _layer->pivot; }
  /// The nine-slice border: left, top, right, bottom.
  Vec4 Border() const { return _layer->border; }
  float Brightness() const { return _layer->brightness; }

 private:
  Asset<Drawing> _drawing;
  const Drawing::Layer* _layer = nullptr;
  Asset<Texture> _texture;
  Rect _uv;
  std::vector<SpritePatch> _patches;
};
