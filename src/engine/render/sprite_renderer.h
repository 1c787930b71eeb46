#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

/// Shows a sprite in its object's xy plane, with the pivot at the object.
class SpriteRenderer : public Renderer {
 public:
  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  void Enqueue(DrawQueue& queue) override;

 protected:
  void Describe(Fields& fields) override;

 private:
  Asset<Sprite> _sprite;
  Color _color;
  bool _castShadow = true;
};
