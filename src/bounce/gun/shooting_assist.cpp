/*
 * Recasts the aim line on each update: the path calculator gives the points within the current
 * length and bounce limits, and the renderer draws them. The scene objects on those points are
 * compared with the passages kept from the last update, so that an object hears when the line
 * reaches it and when it leaves. Those calls may change the boosts and the absorbing object. An
 * absorbing object cuts the line in the same update, while a boost lengthens the path only from
 * the next one, as the path is computed first.
 */
#include "bounce/gun/shooting_assist.h"

#include <algorithm>

#include "bounce/path/bullet_path_calculator.h"
#include "engine/assets/fields.h"
#include "engine/log.h"

namespace Game::Bounce {
namespace {

constexpr Color kAbsorbed{1, 0, 0, 1};
constexpr Color kBoosted{0, 1, 0, 1};
/// Boosts that are added and taken back in another order leave this much by rounding.
constexpr float kNoLength = 1e-4f;

}  // namespace

void ShootingAssist::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_renderer", _renderer);
  fields.Add("_firePoint", _firePoint);
  fields.Add("NormalMaxLength", NormalMaxLength);
  fields.Add("NormalMaxBounce", NormalMaxBounce);
}

void ShootingAssist::Activate() {
  _currentSceneObjects.clear();
  GetGameObject().SetActive(true);
  UpdateAssist();
}

void ShootingAssist::DeActivate() {
  SetBoostedLength(0);
  HandleOnExitAssist(std::exchange(_currentSceneObjects, {}));
  GetGameObject().SetActive(false);
}

void ShootingAssist::UpdateAssist() {
  const std::vector<IPathPoint> path = BulletPathCalculator::CalculatePath(
      _firePoint->Position(), _firePoint->Forward(), CurrentMaxLength(), CurrentMaxBounce());
  Log::Debug("{}", CurrentMaxLength());
  UpdateHandleObjectEvents(path);

  std::vector<Vec3> shown;
  for (const IPathPoint& point : path) {
    shown.push_back(PositionOf(point));
    // The object's own point is already in the list, so the line is drawn up to it and not beyond.
    if (_absorbObject && SceneObjectAt(point) == _absorbObject) break;
  }
  _renderer->SetPositions(shown);
  Recolour();
}

// Passages are matched one for one. If the line now passes an object twice where it passed once
// before, the first match is carried over and the second counts as a new entry.
void ShootingAssist::UpdateHandleObjectEvents(const std::vector<IPathPoint>& path) {
  std::vector<Passage> earlier = std::exchange(_currentSceneObjects, {});
  for (const IPathPoint& point : path) {
    SceneObject* object = SceneObjectAt(point);
    if (!object) continue;
    const auto known = std::find_if(earlier.begin(), earlier.end(),
                                    [&](const Passage& it) { return it.object == object; });
    if (known == earlier.end()) {
      _currentSceneObjects.push_back(HandleOnEnterAssist(*object));
    } else {
      _currentSceneObjects.push_back(*known);
      earlier.erase(known);
    }
    // What lies behind the absorbing object stays in `earlier`, and so gets its exit call below.
    if (object == _absorbObject) break;
  }
  HandleOnExitAssist(earlier);
}

// The boost is measured as the difference around the call, because the object itself decides what
// to add.
ShootingAssist::Passage ShootingAssist::HandleOnEnterAssist(SceneObject& object) {
  const float length = _boostedLength;
  const int bounce = _boostedBounce;
  object.OnEnterAssist(*this);
  return {&object, _boostedLength - length, _boostedBounce - bounce};
}

void ShootingAssist::HandleOnExitAssist(const std::vector<Passage>& ended) {
  for (const Passage& passage : ended) {
    if (passage.object) {
      passage.object->OnExitAssist(*this);
    } else {
      RemoveBoost(passage.length, passage.bounce);
    }
  }
}

void ShootingAssist::Boost(float length, int bounce) {
  SetBoostedLength(_boostedLength + length);
  SetBoostedBounce(_boostedBounce + bounce);
}

void ShootingAssist::SetBoostedLength(float length) {
  // A remainder of 0.00005 becomes 0, as `Boosted` would otherwise keep the line in its boosted
  // colour.
  _boostedLength = length > kNoLength ? length : 0;
  Recolour();
}

void ShootingAssist::SetBoostedBounce(int bounce) {
  _boostedBounce = std::max(0, bounce);
  Recolour();
}

void ShootingAssist::SetAbsorbObject(Ref<SceneObject> object) {
  _absorbObject = object;
  Recolour();
}

void ShootingAssist::RemoveAbsorb(SceneObject& hitObject) {
  // Entries are handled before exits, so another object may already have taken over; its claim
  // must survive the old one's exit.
  if (_absorbObject == &hitObject) SetAbsorbObject(nullptr);
}

void ShootingAssist::Recolour() {
  const Color color = _absorbObject ? kAbsorbed : Boosted() ? kBoosted : Color();
  _renderer->SetColors(color, color);
}

}  // namespace Game::Bounce
