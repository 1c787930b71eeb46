#pragma once

#include "weapons/guns/gun_with_magazine.h"

/// A handgun whose slide cocks a hammer, which falls before each shot.
class Pistol : public GunWithMagazineType {
 public:
  struct HammerDetails {
    Ref<Transform> hammerTrans;
    /// The hammer's rotation when it is down, and when it is cocked.
    Ref<Transform> minPoint;
    Ref<Transform> maxPoint;
    /// The stretch of the slide's travel over which the hammer follows it.
    Vec2 startAndEndNormalizedOfBoltCarrier{0};

    void Describe(Fields& fields);
  };

 protected:
  void Describe(Fields& fields) override;
  void Validate() override;
  Routine OnInitEnumerator() override;
  void ShootTheBullet(ShotCallback onFinished) override;

 private:
  void FollowSlide(float slide);
  Routine StrikeAndShoot(ShotCallback onFinished);

  HammerDetails hammerDetails;
};
