/*
 * Lowers the box towards its belt each late frame by a limited step, and lifts it at once when the
 * belt is higher.
 */
#include "weapons/belts/belt_box.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "weapons/require.h"

void BeltBox::Describe(Fields& fields) {
  fields.Add("_belt", _belt);
  fields.Add("_fallSpeed", _fallSpeed);
}

void BeltBox::Validate() {
  // Local heights are compared below, which makes sense only under a common parent.
  Require(_belt && _belt->Parent() == GetTransform().Parent(), "_belt must be a sibling");
  Require(_fallSpeed > 0, "_fallSpeed", fmt::format("must be above 0, not {}", _fallSpeed));
}

void BeltBox::OnLateFrame() {
  Vec3 place = GetTransform().LocalPosition();
  // With the belt at 2, the box at 5 and a step of 2, the box goes to 3, then stops at 2 instead
  // of passing it.
  place.y = std::max(_belt->LocalPosition().y, place.y - _fallSpeed * Time::Delta());
  GetTransform().SetLocalPosition(place);
}
