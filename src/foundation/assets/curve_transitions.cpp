/*
 * Finds shared easing curves by walking the asset's list in order, and hands out references to the
 * entries themselves.
 */
#include "foundation/assets/curve_transitions.h"

#include "foundation/assets/default_asset.h"

void CurveTransitionInfo::Describe(Fields& fields) {
  fields.Add("transition", transition);
  fields.Add("curve", curve);
}

const CurveTransitions& CurveTransitions::Default() {
  // A missing asset is not remembered as missing: `DefaultAsset` searches again on the next call.
  const auto& asset = DefaultAsset<CurveTransitions>("CurveTransitions");
  if (!asset) throw ContentError("the asset \"CurveTransitions\" is missing");
  return *asset;
}

const Curve& CurveTransitions::operator[](CurveTransition transition) const {
  for (const CurveTransitionInfo& info : Items()) {
    if (info.transition == transition) return info.curve;
  }
  throw ContentError(Name() + " has no curve " + EnumName(transition));
}
