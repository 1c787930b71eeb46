/*
 * Runs the launcher's props, shots and setup checks. LoadStickAndRocket slides a fresh stick and
 * rocket in, first on entering the workshop and then after each shot, and interaction is held off
 * meanwhile. A reload turns them into _currentBullet, which OnFired launches. Validation computes
 * from the clips' tracks where a reload will leave the rocket, and compares that with the
 * showpiece.
 */
#include "weapons/launcher/rpg_gun.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/assets/fields.h"
#include "engine/render/particles/particle_system.h"
#include "engine/routines/waits.h"
#include "foundation/routines/simple_coroutine.h"
#include "weapons/require.h"

namespace {

constexpr float kFirstPropsDelay = 0.3f;
constexpr float kRocketLag = 0.2f;
constexpr Vec3 kOffStage{-20, 0, 0};
constexpr float kSlideRate = 3;
/// Beyond 1, so that the easing arrives.
constexpr float kSlideTarget = 1.1f;
/// How far the last stage may leave the rocket from its place in the tube, in units.
constexpr float kSeatTolerance = 0.01f;

std::string Point(Vec3 place) { return fmt::format("({:.3g}, {:.3g})", place.x, place.y); }

Ref<GameObject> MakeProp(const Template<>& prefab, Component& holder) {
  const Ref<GameObject> prop = Instantiate(prefab, &holder.GetTransform());
  prop->GetTransform().SetLocalPosition(kOffStage);
  return prop;
}

Routine SlideIn(Ref<GameObject> prop) {
  const auto place = [prop](float share) {
    // The share runs on to 1.1, and the clamp stops the prop exactly at its holder's origin. The
    // prop is captured by value because the routine outlives this call.
    prop->GetTransform().SetLocalPosition(Lerp(kOffStage, Vec3(0), Clamp01(share)));
  };
  return SimpleCoroutine::LerpNormalizedEnumerator(place, {}, kSlideRate, 0, kSlideTarget);
}

}  // namespace

std::vector<GunPart*> RPGGun::GunParts() const {
  std::vector<GunPart*> parts = Gun::GunParts();
  parts.insert(parts.end(), {_hammer.Get(), _stickHolder.Get(), _rocketHolder.Get()});
  return parts;
}

void RPGGun::SetInteraction(bool on) {
  // The request is stored unfiltered, so that RenewInteraction can apply it again once the props
  // have come to rest.
  _wantsInteraction = on;
  Gun::SetInteraction(on && !_propsMoving);
}

void RPGGun::SetInWorkshop(bool inWorkshop) {
  _stickHolder->GetGameObject().SetActive(inWorkshop);
  _rocketHolder->GetGameObject().SetActive(inWorkshop);
  if (_showpiece) _showpiece->SetActive(!inWorkshop);
  // Leaving the workshop returns before _equipped is touched, so the first real entry still
  // connects the taps and brings the props. Later entries stop here, which keeps the handlers from
  // being added twice.
  if (!inWorkshop || std::exchange(_equipped, true)) return;
  _stickHolder->Tapped.Add(this, [this](auto&) { OnStickTapped(); });
  _rocketHolder->Tapped.Add(this, [this](auto&) { OnRocketTapped(); });
  StartLastingRoutine(LoadStickAndRocket(kFirstPropsDelay));
}

void RPGGun::Describe(Fields& fields) {
  Gun::Describe(fields);
  fields.Add("_stickHolder", _stickHolder);
  fields.Add("_rocketHolder", _rocketHolder);
  fields.Add("_hammer", _hammer);
  fields.Add("_bulletPrefabRocketLauncher", _bulletPrefabRocketLauncher);
  fields.Add("_stickPrefab", _stickPrefab);
  fields.Add("_rocketPrefab", _rocketPrefab);
  fields.Add("_stickLoadClip", _stickLoadClip);
  fields.Add("_rocketLoadClip", _rocketLoadClip);
  fields.Add("_connectClip", _connectClip);
  fields.Add("_stickAndRocketClip", _stickAndRocketClip);
  fields.Add("_reloadResetClip", _reloadResetClip);
  fields.Add("_connectRocket", _connectRocket);
  fields.Add("_RocketIn", _RocketIn);
  fields.Add("_deployAmmo", _deployAmmo);
  fields.Add("_backFire", _backFire);
  fields.Add("_smokeBarrel", _smokeBarrel);
  fields.Add("_showpiece", _showpiece);
  fields.Add("_armHint", _armHint);
  fields.Watch("CurrentReloadStage", _currentReloadStage);
}

void RPGGun::Validate() {
  Gun::Validate();
  Require(_stickHolder && _rocketHolder && _hammer, "both holders and _hammer must be set");
  Require(_bulletPrefabRocketLauncher && _stickPrefab && _rocketPrefab,
          "the rocket's template and those of both props must be set");
  Require(_backFire && _smokeBarrel, "_backFire and _smokeBarrel must be set");
  // This comes before the place check, which reads the tracks of these clips.
  RequireStageClips();
  RequireRocketEndsInTube();
}

void RPGGun::RequireStageClips() const {
  const std::pair<const char*, const Asset<AnimationClip>&> kClips[] = {
      {"_stickLoadClip", _stickLoadClip},
      {"_rocketLoadClip", _rocketLoadClip},
      {"_connectClip", _connectClip},
      {"_stickAndRocketClip", _stickAndRocketClip},
      {"_reloadResetClip", _reloadResetClip}};
  for (const auto& [field, clip] : kClips) {
    Require(static_cast<bool>(clip), field, "must be set");
    Require(!clip->Loops(), field, fmt::format("must not loop, and \"{}\" does", clip->Name()));
  }
}

// The rocket is seated where the last stage leaves it, and rides with the launcher from there: so
// it must end where the showpiece stands, with the launcher drawn back as that clip leaves it.
void RPGGun::RequireRocketEndsInTube() const {
  if (!_showpiece) return;
  const Vec3 rocket = PlaceAfterStages(_rocketHolder->GetTransform());
  const Vec3 tube = PlaceAfterStages(_showpiece->GetTransform());
  // Depth is ignored. A rocket at (1.2, 0.308) passes for a tube at (1.2, 0.3), being 0.008 off,
  // while one at (1.2, 0.32) fails with 0.02.
  const float off = glm::distance(Vec2(rocket), Vec2(tube));
  Require(off <= kSeatTolerance, "_stickAndRocketClip",
          fmt::format("\"{}\" leaves the rocket at {}, {:.3g} units off {}, the tube's place: "
                      "where {} stands, with the launcher drawn back as the clip leaves it",
                      _stickAndRocketClip->Name(), Point(rocket), off, Point(tube),
                      _showpiece->Name()));
}

// In the gun's space, with each object on the way up where the four stages leave it.
Vec3 RPGGun::PlaceAfterStages(const Transform& object) const {
  Vec3 place(0);
  for (const Transform* step = &object; step && step != &GetTransform(); step = step->Parent()) {
    // Each step scales, rotates and then shifts the point into its parent's space. Without
    // rotation, an object at x 1 under a parent at x 5 with scale 2 comes out at 2 * 1 + 5 = 7.
    // The gun's own transform is left out, so both compared places share one space.
    place = step->LocalRotation() * (step->LocalScale() * place) + PositionAfterStages(*step);
  }
  return place;
}

// The last stage that keys the object's position decides it; each keys it from its rest.
Vec3 RPGGun::PositionAfterStages(const Transform& object) const {
  Vec3 position = object.LocalPosition();
  for (const auto* clip :
       {&_stickLoadClip, &_rocketLoadClip, &_connectClip, &_stickAndRocketClip}) {
    for (const Track& track : (*clip)->Tracks()) {
      if (track.Property() != "position") continue;
      const Json path = track.ObjectPath();
      const FieldReader reader(path, track.Place(), &GetGameObject());
      // Track paths are resolved from the gun, and tracks that drive another object are passed
      // over.
      if (&reader.FindObject(track.ObjectPath()) != &object.GetGameObject()) continue;
      // Starting from the rest position, not from the previous result, keeps the stages from
      // adding up: if two clips key the object, the later one replaces the earlier.
      position = track.Drive(track.EndTime(), object.LocalPosition());
    }
  }
  return position;
}

void RPGGun::OnLateFrame() {
  if (_armHint)
    _armHint->SetActive(_currentBullet && !_hammer->IsArmed() &&
                        _stickHolder->GetGameObject().ActiveSelf());
}

Routine RPGGun::OnInitEnumerator() {
  co_await Gun::OnInitEnumerator();
  // A preview stays out of the workshop setup, so it gets no props and no tap handlers from here.
  if (!PreviewMode()) SetInWorkshop(true);
}

void RPGGun::ShootTheBullet(ShotCallback onFinished) {
  if (!_hammer->IsArmed()) return;
  // A round that was counted in without a reload has no rocket to launch.
  if (_currentBullet || LiveRounds() == 0) Gun::ShootTheBullet(std::move(onFinished));
  _hammer->SetMode(RPGHammer::Mode::Normal);
}

void RPGGun::OnFired() {
  // SeatRocket made both props children of the rocket, so they fly off with it and only the
  // references are dropped here. CanStartReload needs _currentBullet to be empty too, which the
  // exchange below sees to.
  _currentStick = nullptr;
  _currentRocket = nullptr;
  _backFire->Play();
  _smokeBarrel->Play();
  std::exchange(_currentBullet, nullptr)->Launch();
  Gun::OnFired();
  StartLastingRoutine(LoadStickAndRocket(0));
}

void RPGGun::SetPropsMoving(bool moving) {
  _propsMoving = moving;
  // Applies the last request again under the new flag, so interaction goes off or comes back at
  // once.
  RenewInteraction();
}

Routine RPGGun::LoadStickAndRocket(float delay) {
  // Set before the first wait, so that no reload can start while the props are missing or sliding.
  SetPropsMoving(true);
  if (delay > 0) co_await Seconds(delay);
  _currentStick = MakeProp(_stickPrefab, *_stickHolder);
  _currentRocket = MakeProp(_rocketPrefab, *_rocketHolder);
  // Not awaited, so the two slides overlap. On the first load the stick starts after 0.3 seconds
  // and the rocket after 0.5; after a shot these are 0 and 0.2. Both slide at the same rate, so
  // the rocket arrives last and its arrival ends the movement.
  StartLastingRoutine(SlideIn(_currentStick));
  co_await Seconds(kRocketLag);
  co_await SlideIn(_currentRocket);
  SetPropsMoving(false);
}
