#pragma once

#include "engine/math.h"
#include "foundation/routines/simple_coroutine.h"

class AudioSource;
class Transform;
class TransformDelta;

/// One move of a piece along its travel from 0 to 1.
struct TravelStep {
  // Marks are doubles: a float of exactly 0.95 falls short of the end.
  static constexpr double kStartMark = 0.05;
  static constexpr double kEndMark = 0.95;

  float last = 0;
  float current = 0;

  bool Reaches(double mark = kEndMark) const { return last < mark && current >= mark; }
  bool ReturnsTo(double mark = kStartMark) const { return last > mark && current <= mark; }

  /// Plays the sound of the end that this move arrives at, if any. Either source may be null.
  void PlayEndSounds(AudioSource* atStart, AudioSource* atEnd, double startMark = kStartMark,
                     double endMark = kEndMark) const;
};

/// Poses the piece of `delta` at `value`, held within 0..1, and stores that in `travel`.
TravelStep MovePiece(TransformDelta& delta, float& travel, float value);

/// Plays the source from its start. Null is skipped.
void RestartSound(AudioSource* source);

/// The local rotation at which `piece` is turned like `point`. Pieces that swing between points do
/// so in local space, where the gun's recoil and tilt don't disturb them.
Quat LocalRotationLike(const Transform& piece, const Transform& point);

/// Turns `piece` from where it is to the local rotation `to`, at `speed` whole swings a second.
Routine Swing(Transform& piece, Quat to, float speed, Callback onFinished = {});

/// Checks that a piece has somewhere to go, and a way there that a finger can follow.
void RequireTravel(const TransformDelta& delta);
