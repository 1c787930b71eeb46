#include "bounce/rewards/reward_label.h"

#include <array>

#include "bounce/generation/environment.h"
#include "bounce/objects/scene_object.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/utilities/sequences.h"

namespace Game::Bounce {
namespace {

/// The pointer's turn for a plate above, below, left and right of its target.
constexpr std::array kSides{0.f, 180.f, 90.f, 270.f};
constexpr Vec2 kObjectSize{0.4f};
/// How much worse it is to cover another label than to cover an object.
constexpr float kLabelWeight = 4;

Vec2 InCameraPlane(Vec3 point) {
  return Vec2(Camera::Main()->GetTransform().InverseTransformPoint(point));
}

float Overlap(Rect a, Rect b) {
  const Vec2 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), 0.f);
  return size.x * size.y;
}

}  // namespace

void RewardLabel::Describe(Fields& fields) {
  fields.Add("_plate", _plate);
  fields.Add("_pointer", _pointer);
  fields.Add("_size", _size);
  fields.Add("_gap", _gap);
}

void RewardLabel::OnFirstFrame() {
  if (!Camera::Main()) return;
  const auto away = [](float side) { return Vec2(AngleAxis(side, kForward) * kUp); };
  const auto offset = [&](float side) { return away(side) * (_gap + _size / 2.f); };
  const float side = kSides[ExtensionsUtils::FindMinIndex(
      kSides, [&](float candidate) { return Clutter(AreaAt(offset(candidate))); })];
  _area = AreaAt(offset(side));
  _plate->SetLocalPosition(Vec3(offset(side), 0));
  _pointer->SetLocalPosition(Vec3(away(side) * _gap, 0));
  _pointer->SetLocalEulerAngles({0, 0, side});
}

Rect RewardLabel::AreaAt(Vec2 offset) const {
  return Rect::Around(InCameraPlane(GetTransform().Position()) + offset, _size);
}

float RewardLabel::Clutter(Rect area) const {
  float clutter = 0;
  for (const SceneObject* object : Scenes::FindAll<SceneObject>()) {
    const Vec2 centre = InCameraPlane(object->GetTransform().Position());
    clutter += Overlap(area, Rect::Around(centre, kObjectSize));
  }
  for (const RewardLabel* label : Scenes::FindAll<RewardLabel>()) {
    if (label->_area) clutter += kLabelWeight * Overlap(area, *label->_area);
  }
  // Beyond the arena's far end a plate would leave the screen.
  for (const Environment* arena : Scenes::FindAll<Environment>()) {
    const float end = InCameraPlane(arena->GetTransform().Position()).x + arena->Size().x / 2;
    clutter += kLabelWeight * std::max(0.f, area.max.x + _gap - end);
  }
  return clutter;
}

}  // namespace Game::Bounce
