/*
 * Holds the shared helpers for pieces that move between two ends: clamped steps with end sounds,
 * swings in local space, and a check of the travel's setup.
 */
#include "weapons/parts/travel.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "interaction/paths/transform_delta.h"
#include "weapons/require.h"

void TravelStep::PlayEndSounds(AudioSource* atStart, AudioSource* atEnd, double startMark,
                               double endMark) const {
  // A sound needs a crossing: 0.9 to 1 passes 0.95 and plays, while 0.96 to 1 stays silent.
  if (Reaches(endMark)) RestartSound(atEnd);
  if (ReturnsTo(startMark)) RestartSound(atStart);
}

TravelStep MovePiece(TransformDelta& delta, float& travel, float value) {
  // Captures the old travel before it is overwritten, so the caller can test which marks were
  // crossed.
  const TravelStep step{travel, Clamp01(value)};
  delta.SetNormalized(step.current);
  travel = step.current;
  return step;
}

void RestartSound(AudioSource* source) {
  if (source) source->Play();
}

Quat LocalRotationLike(const Transform& piece, const Transform& point) {
  // Takes the parent's world rotation out of the point's, so the piece needs a parent.
  return glm::inverse(piece.Parent()->Rotation()) * point.Rotation();
}

Routine Swing(Transform& piece, Quat to, float speed, Callback onFinished) {
  // The start is captured once, so each share blends from the same pose. At speed 2 any swing
  // takes half a second, whatever its angle.
  const auto turn = [piece = Ref<Transform>(&piece), from = piece.LocalRotation(),
                     to](float share) { piece->SetLocalRotation(Lerp(from, to, share)); };
  return SimpleCoroutine::MoveTowardsEnumerator(0, 1, turn, std::move(onFinished), speed);
}

void RequireTravel(const TransformDelta& delta) {
  if (delta.IsPositionMainDriver()) {
    const float length = glm::distance(delta.StartPosition(), delta.EndPosition());
    // A slide passes on length alone; the axis rule below concerns turns.
    return Require(length > 0, fmt::format("a slide needs a length, and this one is {}", length));
  }
  const float angle = AngleBetween(delta.StartRotation(), delta.EndRotation());
  Require(angle > 0, fmt::format("a turn needs an angle, and this one turns {} degrees", angle));
  const TransformDirection axis = delta.RotDirection();
  Require(axis == TransformDirection::Forward || axis == TransformDirection::Backward,
          fmt::format("a piece turns about Forward or Backward, not {}", EnumName(axis)));
}
