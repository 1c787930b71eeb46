#pragma once

#include "weapons/bolts/bolt_carrier.h"

/// A bolt that the finger drags by its handle, and that springs shut when let go.
class SimpleHandleBoltCarrier : public BoltCarrier {
 public:
  LinearInteractionDetector* GetLinearInteractionDetector() const { return _detector; }

 protected:
  void Init() override;
  void UpdateHandleMovement() override;
  void OnDetectorInteractionStart(InteractionDetector&) override;
  void OnDetectorInteractionEnd(InteractionDetector&) override;

  virtual void LinearInteractionDetectorOnDetectLinearMove(Vec3 delta);

 private:
  LinearInteractionDetector* _detector = nullptr;
};
