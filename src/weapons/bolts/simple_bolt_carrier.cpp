/*
 * Supplies the rifle bolt's shorter limit on safe and the fields that set up both bolts here; the
 * motion itself is inherited.
 */
#include "weapons/bolts/simple_bolt_carrier.h"

#include "engine/assets/fields.h"
#include "weapons/guns/gun.h"

float Ak47BoltCarrier::MaxNormalized() const {
  return GetGun().IsOnSafe() ? _maxNormalizedAtSafetyLock : BoltCarrier::MaxNormalized();
}

void Ak47BoltCarrier::Describe(Fields& fields) {
  SimpleHandleBoltCarrier::Describe(fields);
  fields.Add("_maxNormalizedAtSafetyLock", _maxNormalizedAtSafetyLock);
  fields.Add("_lockedNormalizedOfHandle", _lockedNormalizedOfHandle);
}

void Ak47BoltCarrier::Validate() {
  SimpleHandleBoltCarrier::Validate();
  // Staying short of the exit means that a bolt worked on safe neither ejects nor feeds a round.
  RequireShortOfExit("_maxNormalizedAtSafetyLock", "the limit on safe", _maxNormalizedAtSafetyLock);
}

void SimpleBoltCarrier::Describe(Fields& fields) {
  Ak47BoltCarrier::Describe(fields);
  fields.Add("lockHandleIfNoBullet", lockHandleIfNoBullet);
  fields.Add("autoLoadBullet", autoLoadBullet);
  fields.Add("ejectBulletOnLoadIfLoaded", ejectBulletOnLoadIfLoaded);
}
