/*
 * Places a reward's plate on the side of its target where it hides least. On the first frame each
 * of four sides is projected to the screen and scored by Clutter, and the plate and pointer move
 * to the lowest score. The chosen area is kept, so labels placed later steer clear of it, which
 * makes the result depend on the order of placement.
 */
#include "bounce/rewards/reward_label.h"

#include <array>

#include "bounce/objects/enemy.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/utilities/sequences.h"

namespace Game::Bounce {
namespace {

/// The pointer's turn for a plate above, below, left and right of its target.
constexpr std::array kSides{0.f, 180.f, 90.f, 270.f};
constexpr Vec2 kObjectSize{0.4f};
/// How much worse it is to hide an enemy or a label than to hide a target.
constexpr float kHeavy = 4;

/// `area` lies around `object`, square to the camera.
Rect OnScreen(const Component& object, Rect area) {
  // Needs a main camera, which OnFirstFrame checks before any projection.
  const Camera& camera = *Camera::Main();
  const auto project = [&](Vec2 corner) {
    // Turning the corner with the camera keeps the rectangle upright on the screen, so two
    // opposite corners are enough to describe it.
    const Vec3 offset = camera.GetTransform().Rotation() * Vec3(corner, 0);
    return Vec2(camera.WorldToViewportPoint(object.GetTransform().Position() + offset));
  };
  return {project(area.min), project(area.max)};
}

float Overlap(Rect a, Rect b) {
  // Without the clamp, rectangles apart on both axes would multiply two negative sides into a
  // positive overlap: gaps of 1 and 1 would count as 1.
  const Vec2 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), 0.f);
  return size.x * size.y;
}

}  // namespace

void RewardLabel::Describe(Fields& fields) {
  fields.Add("_plate", _plate);
  fields.Add("_pointer", _pointer);
  fields.Add("_size", _size);
  fields.Add("_gap", _gap);
  fields.Add("_freeFrom", _free.min);
  fields.Add("_freeTo", _free.max);
}

void RewardLabel::OnFirstFrame() {
  if (!Camera::Main()) return;
  const auto away = [](float side) { return Vec2(AngleAxis(side, kForward) * kUp); };
  // One component of the direction is zero, so only the plate's extent along that side counts.
  // With the default size 1 and gap 0.3 the middle lies 0.8 away, and the near edge 0.3.
  const auto offset = [&](float side) { return away(side) * (_gap + _size / 2.f); };
  const auto area = [&](float side) { return OnScreen(*this, Rect::Around(offset(side), _size)); };
  const float side = kSides[ExtensionsUtils::FindMinIndex(
      kSides, [&](float candidate) { return Clutter(area(candidate)); })];
  // Set after the choice; until then Clutter passes over this label, as over others not yet
  // placed.
  _area = area(side);
  _plate->SetLocalPosition(Vec3(offset(side), 0));
  // Sits on the plate's near edge. For a plate above, the turn is 0 and the pointer keeps pointing
  // down at the target.
  _pointer->SetLocalPosition(Vec3(away(side) * _gap, 0));
  _pointer->SetLocalEulerAngles({0, 0, side});
}

float RewardLabel::Clutter(Rect area) const {
  // The plate's whole area less its part inside the free region is what sticks out. An area of
  // 0.04 that is half outside adds 4 * 0.02 = 0.08.
  float clutter = kHeavy * (Overlap(area, area) - Overlap(area, _free));
  for (const SceneObject* object : Scenes::FindAll<SceneObject>()) {
    const float weight = dynamic_cast<const Enemy*>(object) ? kHeavy : 1;
    clutter += weight * Overlap(area, OnScreen(*object, Rect::Around(Vec2(0), kObjectSize)));
  }
  for (const RewardLabel* label : Scenes::FindAll<RewardLabel>()) {
    if (label->_area) clutter += kHeavy * Overlap(area, *label->_area);
  }
  return clutter;
}

}  // namespace Game::Bounce
