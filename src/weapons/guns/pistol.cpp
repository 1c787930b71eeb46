/*
 * Adds a hammer to a magazine gun. While the slide moves, FollowSlide turns the hammer between its
 * down and cocked poses. A shot first swings the hammer down in StrikeAndShoot, and then the base
 * class fires.
 */
#include "weapons/guns/pistol.h"

#include "engine/assets/fields.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

namespace {

constexpr float kHammerFallSpeed = 20;

}  // namespace

void Pistol::HammerDetails::Describe(Fields& fields) {
  fields.Add("hammerTrans", hammerTrans);
  fields.Add("minPoint", minPoint);
  fields.Add("maxPoint", maxPoint);
  fields.Add("startAndEndNormalizedOfBoltCarrier", startAndEndNormalizedOfBoltCarrier);
}

void Pistol::Describe(Fields& fields) {
  GunWithMagazineType::Describe(fields);
  fields.Add("hammerDetails", hammerDetails);
}

void Pistol::Validate() {
  GunWithMagazineType::Validate();
  // The slide is used without a null check from initialisation onwards.
  Require(HasLoad(), "a pistol needs a slide as its boltCarrier");
  Require(hammerDetails.hammerTrans && hammerDetails.minPoint && hammerDetails.maxPoint,
          "hammerDetails needs the hammer, seen or not, and its two points");
}

Routine Pistol::OnInitEnumerator() {
  GetBoltCarrier()->HandleMoved.Add(this, &Pistol::FollowSlide);
  return GunWithMagazineType::OnInitEnumerator();
}

void Pistol::ShootTheBullet(ShotCallback onFinished) {
  // Tested before the strike, so that a pistol that cannot fire leaves its hammer where it is.
  if (!GetBoltCarrier()->Loaded() || IsOnSafe()) return Invoke(onFinished, false);
  StartRoutine(StrikeAndShoot(std::move(onFinished)));
}

void Pistol::FollowSlide(float slide) {
  Transform& hammer = *hammerDetails.hammerTrans;
  const Vec2 window = hammerDetails.startAndEndNormalizedOfBoltCarrier;
  const Quat down = LocalRotationLike(hammer, *hammerDetails.minPoint);
  const Quat cocked = LocalRotationLike(hammer, *hammerDetails.maxPoint);
  if (slide > window.y) return hammer.SetLocalRotation(cocked);
  if (slide < window.x) return hammer.SetLocalRotation(down);

  // For a window of 0 to 0.5, a slide at 0.2 gives a pose 0.4 of the way from down to cocked.
  // While a round is in the slide, that pose is applied only if it lies further from down than the
  // hammer does; without a round the hammer follows both ways.
  const Quat pushed = Lerp(down, cocked, InverseLerp(window.x, window.y, slide));
  const bool further = AngleBetween(pushed, down) > AngleBetween(hammer.LocalRotation(), down);
  if (further || !GetBoltCarrier()->CurrentBullet()) hammer.SetLocalRotation(pushed);
}

Routine Pistol::StrikeAndShoot(ShotCallback onFinished) {
  Transform& hammer = *hammerDetails.hammerTrans;
  const Quat down = LocalRotationLike(hammer, *hammerDetails.minPoint);
  co_await Swing(hammer, down, SpeedFactor() * kHammerFallSpeed);
  // The call names Gun because the virtual one would start another strike. Gun tests the safety
  // and takes the round only now, after the swing.
  Gun::ShootTheBullet(std::move(onFinished));
}
