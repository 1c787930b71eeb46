/*
 * Keeps a cartridge's fired look, its depth and its physics body. The base class decides when the
 * depth shifts and when a body is made, while subclasses can supply the amount and the kind
 * through DepthShift and MakeRigid.
 */
#include "weapons/ammunition/bullet.h"

#include "engine/assets/fields.h"
#include "engine/errors.h"
#include "engine/game_time.h"

namespace {

constexpr float kCaseDriftSpeed = 20;
constexpr float kRoundDriftSpeed = 12;

}  // namespace

void Bullet::SetShooted(bool shooted) {
  _shooted = shooted;
  if (_bulletHead) _bulletHead->SetActive(!shooted);
}

void Bullet::SetFront(bool front) {
  // The shift is relative, so a repeated call with the same value must not apply it again.
  if (std::exchange(_front, front) == front) return;
  GetTransform().SetPosition(GetTransform().Position() + kForward * DepthShift(front));
}

IRigid2D& Bullet::Rigid() {
  if (!_rigid) _rigid = MakeRigid();
  if (!_rigid) throw InvalidOperation("A round without a body can't fly");
  return *_rigid;
}

void Bullet::Describe(Fields& fields) {
  fields.Add("_bulletHead", _bulletHead);
  fields.Watch("Shooted", _shooted);
}

std::unique_ptr<IRigid2D> Bullet::MakeRigid() const {
  Rigidbody2D* body = GetComponent<Rigidbody2D>();
  return body ? std::make_unique<CustomRigidBody2D>(body) : nullptr;
}

void Bullet2DZVelocity::OnFrame() {
  Vec3 position = GetTransform().Position();
  const float speed = Shooted() ? kCaseDriftSpeed : kRoundDriftSpeed;
  // At 60 frames a second a fired case moves at most a third of a unit per frame, and it stops on
  // the target depth.
  position.z = MoveTowards(position.z, ZVelocity(), speed * Time::Delta());
  GetTransform().SetPosition(position);
}

std::unique_ptr<IRigid2D> Bullet3D::MakeRigid() const {
  Rigidbody* body = GetComponent<Rigidbody>();
  return body ? std::make_unique<CustomRigidBody3D>(body) : nullptr;
}
