#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/ui_element.h"

/// A sprite that fills its rectangle, nine-sliced if it has borders. Without one it shows nothing.
class Image : public UiElement {
 public:
  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  void Paint(Overlay& overlay, Color& tint) override;

 protected:
  void Describe(Fields& fields) override;

 private:
  enum class Fit { Stretch, Inside, Cover };
  friend constexpr auto EnumNames(Fit) { return std::array{"Stretch", "Inside", "Cover"}; }

  Rect Area() const;

  Asset<Sprite> _sprite;
  Color _color;
  /// `Inside` and `Cover` keep the sprite's shape.
  Fit _fit = Fit::Stretch;
  float _borderScale = 1;
};
