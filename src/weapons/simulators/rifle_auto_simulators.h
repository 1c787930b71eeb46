#pragma once

#include "weapons/bolts/american_riffle_bolt_carrier.h"
#include "weapons/simulators/gun_auto_simulator.h"

/// For a rifle whose selector stands in the bolt's way.
class Ak47GunAutoSimulator : public GunAutoSimulator {
 public:
  bool CanLoad() const override { return GunAutoSimulator::CanLoad() && !GetGun().IsOnSafe(); }
};

/// For a carbine, which is racked by its charging grip.
class AmericanRiffleAutoSimulator : public GunAutoSimulator {
 public:
  void Load() override {
    Run(Rack(BoltOfKind<AmericanRiffleBoltCarrier>()->GetLinearInteractionDetector(), kGripSpeed));
  }

 private:
  static constexpr float kGripSpeed = 3000;
};
