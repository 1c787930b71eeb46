#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "foundation/assets/item_group_scriptable_object.h"

enum class CurveTransition { EaseIn, EaseOut, EaseInAndOut, Linear, Backout };
constexpr auto EnumNames(CurveTransition) {
  return std::array{"EaseIn", "EaseOut", "EaseInAndOut", "Linear", "Backout"};
}

struct CurveTransitionInfo {
  CurveTransition transition = CurveTransition::EaseIn;
  Curve curve;

  void Describe(Fields& fields);
};

/// The named easing curves that every tween of the game shares.
class CurveTransitions : public ItemGroupScriptableObject<CurveTransitionInfo> {
 public:
  /// The asset "CurveTransitions"; throws while it is missing.
  static const CurveTransitions& Default();

  /// The first curve listed under that name; throws when there is none.
  const Curve& operator[](CurveTransition transition) const;
};
