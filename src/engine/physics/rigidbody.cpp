/*
 * Steps a flying body once in each late frame, from where its last step left it plus whatever
 * others moved it since. The placement recorded at the end of a step is what the next one compares
 * against.
 */
#include "engine/physics/rigidbody.h"

#include "engine/assets/fields.h"
#include "engine/game_time.h"

void FlyingBody::SetKinematic(bool kinematic) {
  // A placement from before the switch is stale, so the next step starts from where the object
  // stands.
  if (kinematic != _isKinematic) _last.reset();
  _isKinematic = kinematic;
}

void FlyingBody::Describe(Fields& fields) {
  fields.Add("isKinematic", _isKinematic);
  fields.Add("gravityScale", _gravityScale);
  fields.Watch("velocity", _velocity);
}

void FlyingBody::OnEnable() { _last.reset(); }

void FlyingBody::OnLateFrame() {
  if (_isKinematic) return;
  const float seconds = Time::Delta();
  const Vec3 gain = kGravity * _gravityScale * seconds;
  const Quat spin = AngleAxis(glm::length(_angularVelocity) * seconds, _angularVelocity);
  const Placement start = StartOfStep();
  // Half the gain gives the mean velocity of the step: from rest, one second at gravity scale 1
  // falls 4.905 and ends at 9.81 downwards.
  GetTransform().SetPose(start.position + (_velocity + gain / 2.f) * seconds,
                         glm::normalize(spin * start.rotation));
  _velocity += gain;
  _last = CurrentPlacement();
}

FlyingBody::Placement FlyingBody::CurrentPlacement() const {
  const Transform& transform = GetTransform();
  return {transform.Parent(), transform.LocalPosition(), transform.LocalRotation(),
          transform.Position(), transform.Rotation()};
}

// A thrown case stays a child of the gun, and must not be dragged along by the next recoil.
FlyingBody::Placement FlyingBody::StartOfStep() const {
  Placement now = CurrentPlacement();
  if (!_last || !now.parent || now.parent.Get() != _last->parent.Get()) return now;
  // A parent's motion leaves the local position alone, so it adds nothing here; only a change of
  // the local position is carried over.
  const Vec3 movedByOthers = now.parent->TransformVector(now.localPosition - _last->localPosition);
  now.position = _last->position + movedByOthers;
  if (now.localRotation == _last->localRotation) now.rotation = _last->rotation;
  return now;
}
