/*
 * Turns the cylinder, works its ejector rod and settles which of the two can be touched. `_angle`
 * is what the picture shows, and `_currentBulletIndex` is the chamber the cylinder rests on. A
 * turn by hand changes the angle alone, and the index catches up when the snap to a chamber ends.
 * The hammer works the other way: it derives the angle from the index and moves the index on at a
 * full step. Loading blocks both hand movements.
 */
#include "weapons/revolver/revolver_barrel.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/routines/simple_coroutine.h"
#include "foundation/utilities/geometry.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"
#include "weapons/revolver/revolver_marks.h"

namespace {

constexpr float kDegreesPerUnitUp = -50;
constexpr float kRodSpringSpeed = 5;
constexpr float kSnapSpeed = 360;

int RoundHalfToEven(float value) { return static_cast<int>(std::lrint(value)); }

/// The path from `top` down to `piece`, as the template names it.
std::string PathBelow(const Transform& top, const Transform& piece) {
  // The slash keeps out a neighbour whose name merely begins the same: `Gun/Barrel2` is not below
  // `Gun/Barrel`. A piece outside `top` keeps its full path.
  const std::string above = top.GetGameObject().Path() + "/";
  const std::string path = piece.GetGameObject().Path();
  return path.starts_with(above) ? path.substr(above.size()) : path;
}

}  // namespace

void RevolverBarrel::SetHandleNormalized(float value) {
  const TravelStep step = MovePiece(_handleDelta, _handleNormalized, value);
  // This tests the place and not the crossing, so it runs again on each step beyond the mark and
  // meets chambers that it has already emptied.
  if (step.current > RevolverMarks::kFar) EjectAll();
  step.PlayEndSounds(_rodStartSound, _rodEndSound, RevolverMarks::kRest, RevolverMarks::kFar);
}

void RevolverBarrel::SetAngle(float degrees) {
  _angle = degrees;
  const int frames = static_cast<int>(_cylinderSprites.size());
  const float steps = Utils::ConvertToZeroToThreeSixty(degrees) / ChamberAngle();
  // The frames cover one chamber's step, so whole steps drop out in the modulo. With six chambers
  // and ten frames, 75 degrees is 1.25 steps, 12.5 rounds to 12, and frame 2 is shown. At 59.9
  // degrees the result rounds to 10 and wraps to frame 0, the picture of a chamber at rest. The
  // angle is brought into one turn first, because a negative one would give a negative frame.
  const int frame = RoundHalfToEven(steps * static_cast<float>(frames)) % frames;
  _cylinder->SetSprite(_cylinderSprites[frame]);
}

int RevolverBarrel::FindNearestHole() const {
  return RoundHalfToEven(Utils::ConvertToZeroToThreeSixty(_angle) / ChamberAngle());
}

void RevolverBarrel::SetLockRotateNormalizedElapse(float share) {
  if (!_locked) throw InvalidOperation("The hammer turns only a locked cylinder");
  // Index 2 of six chambers with a share of 0.5 gives 60 * 2.5 = 150 degrees, whatever angle was
  // shown before.
  SetAngle(ChamberAngle() * (share + static_cast<float>(_currentBulletIndex)));
  // Moved on only after the angle is set, or the picture would be a step ahead. From index 5 of
  // six, a full share shows 360 degrees and the index wraps to 0.
  if (share >= 1) _currentBulletIndex = NextChamber();
}

void RevolverBarrel::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("_bulletHolders", _bulletHolders);
  fields.Add("_cylinderDirection", _cylinderDirection);
  fields.Add("_cylinder", _cylinder);
  fields.Add("_cylinderSprites", _cylinderSprites);
  fields.Add("_barrelBulletsEject", _barrelBulletsEject);
  fields.Add("_onBarrelRotateSoundsEffect", _onBarrelRotateSoundsEffect);
  fields.Add("_bulletInSound", _bulletInSound);
  fields.Add("_handle", _handle);
  fields.Add("_handleDelta", _handleDelta);
  fields.Add("_bulletDepth", _bulletDepth);
  fields.Add("_bulletLength", _bulletLength);
  fields.Add("_bullet", _bullet);
  fields.Add("_ejectSpeedRange", _ejectSpeedRange);
  fields.Add("_rodStartSound", _rodStartSound);
  fields.Add("_rodEndSound", _rodEndSound);
  fields.Watch("_currentBulletIndex", _currentBulletIndex);
  fields.Watch("HandleNormalized", _handleNormalized);
  fields.Watch("Angle", _angle);
  fields.Watch("Loading", _loading);
  fields.Watch("MaxReloadableBullet", [this] { return MaxReloadableBullet(); });
}

void RevolverBarrel::Validate() {
  Require(_cylinder, "_cylinder", "must be set");
  Require(_handle, "_handle", "must be set");
  Require(static_cast<bool>(_bullet), "_bullet", "must be set");
  // `ChamberAngle` divides by the number of chambers, and `SetAngle` takes a remainder by the
  // number of pictures, so neither list may be empty.
  Require(!_bulletHolders.empty(), "_bulletHolders", "must list the chambers");
  Require(!_cylinderSprites.empty(), "_cylinderSprites", "must list the cylinder's pictures");
  RequireEachChamberOnce();
  Require(_handleDelta.IsPositionMainDriver(), "_handleDelta",
          "has _isPositionMainDriver false, but the rod slides");
  RequireTravel(_handleDelta);
}

// A chamber listed twice counts its round twice, and fires it once.
void RevolverBarrel::RequireEachChamberOnce() const {
  for (size_t entry = 0; entry < _bulletHolders.size(); ++entry) {
    const BulletHolder& chamber = _bulletHolders[entry];
    // Checked before the inner loop, whose messages follow the point to name the chamber. Entries
    // are counted from 1 in the message.
    Require(chamber.point, "_bulletHolders", fmt::format("gives its entry {} no point", entry + 1));
    for (size_t earlier = 0; earlier < entry; ++earlier) {
      const BulletHolder& other = _bulletHolders[earlier];
      Require(other.point.Get() != chamber.point.Get(), "_bulletHolders",
              fmt::format("lists {} twice", PathBelow(GetTransform(), *chamber.point)));
      Require(!chamber.bullet || other.bullet.Get() != chamber.bullet.Get(), "_bulletHolders",
              fmt::format("puts {} in both {} and {}",
                          PathBelow(GetTransform(), chamber.bullet->GetTransform()),
                          PathBelow(GetTransform(), *other.point),
                          PathBelow(GetTransform(), *chamber.point)));
    }
  }
}

void RevolverBarrel::OnFirstFrame() {
  _handleDelta.SetTransform(_handle);
  const auto turn = [this](Vec3 move) {
    // A drag of 0.1 upwards turns the cylinder by -5 degrees. The sum in `_angle` isn't wrapped
    // here; its readers bring it into one turn themselves.
    if (!_loading) SetAngle(_angle + move.y * kDegreesPerUnitUp);
  };
  const auto push = [this](Vec3 move) {
    if (_loading) return;
    SetHandleNormalized(_handleNormalized + _handleDelta.GetDeltaNormalizedOfDistance(move));
  };
  _barrelInteractionDetector = AddLinearDetector(_cylinderDirection, _cylinder->GetGameObject(),
                                                 _cylinder->GetTransform(), turn);
  _handleDetector = AddLinearDetector(_handleDelta.MoveDirection(), _handle->GetGameObject(),
                                      GetTransform(), push);
  // Changes of the enabled state that came before the detectors existed were passed over, so the
  // current state is applied now.
  UpdateDetectors();
}

void RevolverBarrel::OnEnableInteractionStateChanged(bool enable) {
  SimpleIntractableGunPart::OnEnableInteractionStateChanged(enable);
  UpdateDetectors();
}

void RevolverBarrel::OnDetectorInteractionStart(InteractionDetector& detector) {
  UpdateDetectors();
  // The spring or the snap of the grabbed piece is stopped, as it would work against the finger.
  if (&detector == _handleDetector) return _handleTransformCoroutine.Stop();
  _cylinderCoroutine.Stop();
  RestartSound(_onBarrelRotateSoundsEffect);
}

void RevolverBarrel::OnDetectorInteractionEnd(InteractionDetector& detector) {
  UpdateDetectors();
  if (&detector != _handleDetector) return SnapToNearestHole();
  // The way back uses the same setter as the push, so the end sounds and the ejection test apply
  // to it as well.
  _handleTransformCoroutine = MoveBySelf(_handleNormalized, 0, kRodSpringSpeed,
                                         [this](float value) { SetHandleNormalized(value); });
}

// The rod and the cylinder shut each other out, and loading shuts out both.
void RevolverBarrel::UpdateDetectors() {
  // The rod's detector is created last, so once it exists the cylinder's does too.
  if (!_handleDetector) return;
  const bool free = EnableInteraction() && !_loading;
  _handleDetector->SetEnableInteraction(free && !_barrelInteractionDetector->IsInInteraction());
  _barrelInteractionDetector->SetEnableInteraction(free && !_handleDetector->IsInInteraction());
}

void RevolverBarrel::SnapToNearestHole() {
  // The target keeps the full turn: with six chambers, 350 degrees is nearest to hole 6, at 360
  // degrees. Only the index takes the remainder, which makes it chamber 0. It is set when the turn
  // ends, so until then it still names the old chamber.
  _cylinderCoroutine = StartLastingRoutine(SimpleCoroutine::MoveTowardsAngleEnumerator(
      _angle, static_cast<float>(FindNearestHole()) * ChamberAngle(),
      [this](float degrees) { SetAngle(degrees); },
      [this] { _currentBulletIndex = FindNearestHole() % MaxBullets(); }, kSnapSpeed));
}
