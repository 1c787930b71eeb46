#pragma once

#include "weapons/simulators/gun_auto_simulator.h"
#include "weapons/sniper/sniper_bolt_carrier.h"

/// Loads a bolt action in its four moves: up, back, forward, down.
class SniperAutoSimulator : public GunAutoSimulator {
 public:
  void Load() override;

 private:
  Routine WorkBolt(const SniperBoltCarrier* bolt);
};
