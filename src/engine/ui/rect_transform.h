#pragma once

#include <array>
#include <optional>

#include "engine/scene/game_object.h"

/// The point of the parent's rectangle that a rectangle hangs on, or the edges it stretches along.
enum class Anchor {
  Center,
  Left,
  Right,
  Top,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Stretch,
  StretchLeft,
  StretchRight,
  StretchTop,
  StretchBottom,
  /// Stretches over the part of a full-screen parent that no notch covers.
  SafeArea,
};

constexpr auto EnumNames(Anchor) {
  return std::array{"Center",      "Left",         "Right",      "Top",           "Bottom",
                    "TopLeft",     "TopRight",     "BottomLeft", "BottomRight",   "Stretch",
                    "StretchLeft", "StretchRight", "StretchTop", "StretchBottom", "SafeArea"};
}

/// A rectangle of the interface, in canvas units. It keeps its object at its pivot; the world
/// positions of interface objects are screen pixels.
class RectTransform : public Component {
 public:
  /// Brings every active rectangle to its place.
  static void LayOutAll();

  /// From the anchor to the pivot.
  Vec2 AnchoredPosition() const { return _position; }
  void SetAnchoredPosition(Vec2 position);
  /// The size; along a stretched axis, what is added to the parent's.
  Vec2 SizeDelta() const { return _size; }
  void SetSizeDelta(Vec2 size);

  Vec2 Size() const;
  /// Around the pivot.
  Rect LocalRect() const;
  /// From the bottom left corner to the top right one.
  Rect ScreenRect() const;

 protected:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const RectTransform* ParentRect() const;
  /// What the anchor spans of the parent, in the parent's space.
  Rect AnchorRect() const;
  void Place();
  void PlaceTree();

  Anchor _anchor = Anchor::Center;
  Vec2 _position;
  Vec2 _size;
  Vec2 _pivot{0.5f};
  std::optional<Vec2> _placedAt;
  mutable Ref<const RectTransform> _parent;
};
