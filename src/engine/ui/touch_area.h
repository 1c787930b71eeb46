#pragma once

#include "engine/ui/ui_element.h"

/// For a component beside a `TouchArea` that wants to hear of its touches. Points are screen
/// pixels.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;

  virtual void OnPointerDown(Vec2 /*point*/) {}
  virtual void OnPointerMove(Vec2 /*point*/) {}
  /// Follows every `OnPointerDown`, wherever and however the touch ends.
  virtual void OnPointerUp() {}
  /// Follows `OnPointerUp` when the finger was lifted over the area.
  virtual void OnPointerClick() {}
};

/// A rectangle that takes touches and keeps them from all behind it. Pictures and texts alone let
/// touches pass.
class TouchArea : public UiElement {
 public:
  bool Contains(Vec2 screenPoint) const;

 protected:
  void Describe(Fields& fields) override;

 private:
  /// How far the area reaches beyond each side of the rectangle.
  Vec2 _reach;
};
