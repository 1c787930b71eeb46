/*
 * Keeps two travels that gate each other: drags slide the bolt only while the handle is up, and
 * turn the handle only while the bolt is almost closed. The lift is shown by switching on one
 * stage object, and on release it is read back from that object, so a released handle rests
 * exactly on a stage. The carrier stays in transition while it is held or the handle is not fully
 * down.
 */
#include "weapons/sniper/sniper_bolt_carrier.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

namespace {

constexpr float kUnlocked = 0.98f;

}  // namespace

void SniperBoltCarrier::SetUnlockNormalized(float value) {
  TravelStep step{_unlockNormalized, Clamp01(value)};
  // With three stages the last is 2, so a lift of 0.6 gives 1.2 and shows stage 1, while 0.8 gives
  // 1.6 and shows stage 2.
  const int stage = static_cast<int>(std::nearbyint(step.current * LastStage()));
  SetHandleUnLockIndex(stage);
  // A rise to 0.8 thus becomes 1. A falling value is kept as it is, or a slow lowering would jump
  // back up at every small step.
  if (step.last < step.current && stage == LastStage()) step.current = 1;
  _unlockNormalized = step.current;
  step.PlayEndSounds(_lockAudio, _unLockAudio);
}

bool SniperBoltCarrier::UnLockedHandle() const { return _unlockNormalized > kUnlocked; }

int SniperBoltCarrier::HandleUnLockIndex() const {
  for (int stage = 0; stage <= LastStage(); ++stage) {
    if (_handleUnLockStates[stage]->ActiveSelf()) return stage;
  }
  return -1;
}

void SniperBoltCarrier::SetHandleUnLockIndex(int index) {
  for (int stage = 0; stage <= LastStage(); ++stage) {
    _handleUnLockStates[stage]->SetActive(stage == index);
  }
}

void SniperBoltCarrier::Describe(Fields& fields) {
  BoltCarrier::Describe(fields);
  fields.Add("_unlockHandleDistance", _unlockHandleDistance);
  fields.Add("_handleUnLockStates", _handleUnLockStates);
  fields.Add("_unLockAudio", _unLockAudio);
  fields.Add("_lockAudio", _lockAudio);
  fields.Add("_unlockNormalized", _unlockNormalized);
  fields.Watch("HandleUnLockIndex", [this] { return HandleUnLockIndex(); });
}

void SniperBoltCarrier::Validate() {
  BoltCarrier::Validate();
  // The last stage's index is a divisor when the handle is released, so a single stage would mean
  // dividing by zero.
  Require(LastStage() > 0, "_handleUnLockStates",
          fmt::format("needs at least two stages, and has {}", _handleUnLockStates.size()));
  Require(_unlockHandleDistance > 0, "_unlockHandleDistance",
          fmt::format("must be above 0, not {}", _unlockHandleDistance));
}

// Both detectors claim every drag, so one gesture can lift the handle and draw it back.
void SniperBoltCarrier::Init() {
  BoltCarrier::Init();
  _slideDetector = AddHandleDetector([this](Vec3 move) { OnSlide(move); });
  _liftDetector = AddLinearDetector(TransformDirection::Up, handle->GetGameObject(), *handle,
                                    [this](Vec3 move) { OnLift(move); });
}

void SniperBoltCarrier::UpdateHandleMovement() {
  SetInTransition(IsInInteraction() || _unlockNormalized > 0);
}

void SniperBoltCarrier::OnInteractionStateChanged(bool held) {
  BoltCarrier::OnInteractionStateChanged(held);
  if (held) return SetInTransition(true);
  // With three stages, a handle let go at 0.6 shows stage 1 and settles at 1 / 2 = 0.5. If no
  // stage is on show, -1 / 2 is clamped to 0.
  SetUnlockNormalized(static_cast<float>(HandleUnLockIndex()) / LastStage());
}

void SniperBoltCarrier::OnSlide(Vec3 move) {
  if (!UnLockedHandle()) return;
  SetNormalized(Normalized() + handleMoveDelta.GetDeltaNormalizedOfDistance(move));
}

void SniperBoltCarrier::OnLift(Vec3 move) {
  if (Normalized() > kAlmostClosed) return;
  // With a distance of 2, an upward move of 0.5 adds 0.25 to the lift.
  SetUnlockNormalized(_unlockNormalized + move.y / _unlockHandleDistance);
  // A bolt left a hair open would look shut and refuse to fire.
  if (!UnLockedHandle() && Normalized() > 0) SetNormalized(0);
}
