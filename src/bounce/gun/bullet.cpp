/*
 * Moves a bullet by ray casts in fixed steps. Each step spends its distance in stretches that end
 * at a wall or at the bullet's death, while hits on other things are passed on and flown through.
 * Between steps only the visible model moves, from the step's start to the bullet's present
 * position.
 */
#include "bounce/gun/bullet.h"

#include <array>

#include "bounce/objects/effect.h"
#include "bounce/objects/scene_object.h"
#include "engine/assets/fields.h"
#include "engine/game_time.h"

namespace Game::Bounce {
namespace {

/// More than fit into one step's flight.
constexpr size_t kHitsPerStep = 8;

}  // namespace

void Bullet::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_dieParticle", _dieParticle);
  fields.Add("_bounceParticle", _bounceParticle);
  fields.Add("_model", _model);
  fields.Watch("BouncesLeft", _bouncesLeft);
}

void Bullet::OnFixedStep() {
  _stepStart = GetTransform().Position();
  float distance = _velocity * Time::kFixedDelta;
  while (distance > 0 && !_dead) distance = UpdateRaycastHit(distance);
}

void Bullet::OnFrame() {
  if (!_model) return;
  _model->SetPosition(Lerp(_stepStart, GetTransform().Position(), Time::FixedStepFraction()));
}

float Bullet::UpdateRaycastHit(float distance) {
  const Vec3 start = GetTransform().Position();
  const Vec3 forward = GetTransform().Forward();
  std::array<RaycastHit, kHitsPerStep> buffer;
  for (const auto& hit : Physics::RaycastAll(start, forward, buffer, distance + kWallClearance)) {
    GetTransform().SetPosition(hit.point);
    // The rest of the step is flown after the bounce: with 0.2 to go and a wall at 0.15, 0.05 is
    // left. A wall found within the added clearance gives a negative rest, which ends the step.
    if (hit.collider && !Hit(ToPathPoint(hit, forward))) return distance - hit.distance;
  }
  // Measured from the start, because hits along the way have moved the bullet.
  GetTransform().SetPosition(start + forward * distance);
  return 0;
}

bool Bullet::Hit(const IPathPoint& hit) {
  const auto* wall = std::get_if<BulletReflectPoint>(&hit);
  if (!wall) {
    Break(SceneObjectAt(hit));
  } else if (_bouncesLeft <= 0) {
    // With five bounces set, the sixth wall ends the flight.
    Die();
  } else {
    Bounce(*wall);
  }
  // OnHit gets the bullet and may kill it, so the flag is read afterwards.
  return !wall && !_dead;
}

void Bullet::Break(SceneObject* sceneObject) {
  if (sceneObject) sceneObject->OnHit(*this);
}

void Bullet::Bounce(const BulletReflectPoint& wall) {
  GetTransform().SetPose(wall.Departure(), LookRotation(wall.ReflectDirection()));
  --_bouncesLeft;
  PlayEffect(_bounceParticle, GetTransform());
}

void Bullet::Die() {
  // Keeps a second call from repeating the effect and the destruction.
  if (_dead) return;
  _dead = true;
  PlayEffect(_dieParticle, GetTransform());
  Destroy(&GetGameObject());
}

}  // namespace Game::Bounce
