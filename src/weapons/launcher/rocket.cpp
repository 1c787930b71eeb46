/*
 * Turns a resting rocket into a flying one, and keeps the launcher's count at one round or none.
 */
#include "weapons/launcher/rocket.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "weapons/require.h"

namespace {

constexpr float kFlightSpeed = 300;
constexpr float kFlightSeconds = 3;

}  // namespace

void Rocket::Launch() {
  // Detached first, so that the launcher's later movements do not carry the rocket along.
  GetTransform().SetParent(nullptr);
  Rigid().SetKinematic(false);
  Rigid().SetVelocity(Vec2(GetTransform().Right()) * kFlightSpeed);
  if (_motor) _motor->SetActive(true);
  // At 300 units a second for 3 seconds, an undisturbed flight covers about 900 units.
  Destroy(&GetGameObject(), kFlightSeconds);
}

void Rocket::Describe(Fields& fields) {
  Bullet2D::Describe(fields);
  fields.Add("_motor", _motor);
}

void Rocket::Validate() {
  const Rigidbody2D* body = GetComponent<Rigidbody2D>();
  Require(body && body->IsKinematic(), "a rocket needs a Rigidbody2D that starts kinematic");
}

bool RocketProvider::TakeBullet() {
  const bool taken = SimpleBulletProvider::TakeBullet();
  // The result is saved before the count is cleared, so the caller still learns whether a round
  // was taken.
  SetCurrentBullets(0);
  return taken;
}

void RocketProvider::Validate() {
  SimpleBulletProvider::Validate();
  Require(
      MaxBullets() == 1 && MaxReloadableBullet() == 1,
      fmt::format("a launcher holds one round, and _maxBullets is {} and _maxReloadableBullet {}",
                  MaxBullets(), MaxReloadableBullet()));
}
