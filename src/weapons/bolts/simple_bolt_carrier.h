#pragma once

#include "weapons/bolts/simple_handle_bolt_carrier.h"

/// A rifle bolt that cycles, ejects and holds open, and opens only a little on safe.
class Ak47BoltCarrier : public SimpleHandleBoltCarrier {
 public:
  bool LockHandleIfNoBullet() const override { return true; }
  float LockedNormalizedOfHandle() const override { return _lockedNormalizedOfHandle; }
  bool AutoLoadBullet() const override { return true; }
  bool EjectBulletOnLoadIfLoaded() const override { return true; }
  float MaxNormalized() const override;

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  float _maxNormalizedAtSafetyLock = 0.3f;
  float _lockedNormalizedOfHandle = 0;
};

/// The same bolt, with each of its three habits left to the designer.
class SimpleBoltCarrier : public Ak47BoltCarrier {
 public:
  bool LockHandleIfNoBullet() const override { return lockHandleIfNoBullet; }
  bool AutoLoadBullet() const override { return autoLoadBullet; }
  bool EjectBulletOnLoadIfLoaded() const override { return ejectBulletOnLoadIfLoaded; }

 protected:
  void Describe(Fields& fields) override;

 private:
  bool lockHandleIfNoBullet = false;
  bool autoLoadBullet = false;
  bool ejectBulletOnLoadIfLoaded = false;
};
