/*
 * Tests touches in the object's own space, so its rotation and scale apply to the reach as well.
 */
#include "engine/ui/touch_area.h"

#include "engine/assets/fields.h"

bool TouchArea::Contains(Vec2 screenPoint) const {
  const Vec3 scale = GetTransform().WorldScale();
  // A flattened object has no inverse transform.
  if (scale.x == 0 || scale.y == 0) return false;
  const Rect area = GetRect().LocalRect();
  return Rect{area.min - _reach, area.max + _reach}.Contains(
      GetTransform().InverseTransformPoint({screenPoint, 0}));
}

void TouchArea::Describe(Fields& fields) { fields.Add("reach", _reach); }
