/*
 * Fills, fires and empties the chambers of a revolver's barrel. A reload starts one routine that
 * walks the chambers and launches a separate slide for each empty one, while `_roundsInFlight`
 * counts those slides so that loading ends after the last round is seated. A chamber receives its
 * `bullet` pointer only at the end of the slide, so until then it still counts as empty. Firing
 * marks a round and leaves it in its chamber; `EjectAll` is what clears the pointers.
 */
#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/game_time.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/routines/waits.h"
#include "foundation/utilities/geometry.h"
#include "weapons/parts/travel.h"
#include "weapons/revolver/revolver_barrel.h"

namespace {

constexpr float kFastestSpin = 1000;
constexpr float kThrownSeconds = 3;
constexpr float kSecondsBetweenRounds = 0.3f;
constexpr float kSeatingSpeed = 20;

Routine SlideTo(Ref<Transform> round, Vec3 place) {
  // The exact comparison relies on `MoveTowards` landing on `place` in its last step. At a speed
  // of 20, a frame of 0.02 seconds moves the round by at most 0.4.
  while (round->LocalPosition() != place) {
    round->SetLocalPosition(
        MoveTowards(round->LocalPosition(), place, kSeatingSpeed * Time::Delta()));
    co_await NextFrame();
  }
}

}  // namespace

void RevolverBarrel::BulletHolder::Describe(Fields& fields) {
  fields.Add("point", point);
  fields.Add("bullet", bullet);
}

int RevolverBarrel::CurrentBullets() const {
  return static_cast<int>(std::count_if(_bulletHolders.begin(), _bulletHolders.end(),
                                        [](const auto& chamber) { return chamber.IsLive(); }));
}

int RevolverBarrel::MaxReloadableBullet() const {
  return static_cast<int>(std::count_if(_bulletHolders.begin(), _bulletHolders.end(),
                                        [](const auto& chamber) { return !chamber.bullet; }));
}

void RevolverBarrel::Reload(int bulletsCount) {
  // Another count is only logged; the reload goes on and fills every empty chamber.
  if (bulletsCount != kFullReload) {
    Log::Warning("Bullet Count For Reload not supported to this gun");
  }
  // Rounds still sliding in have not filled their chambers yet, so a second pass would send
  // another round to each.
  if (_loading) return;
  SetLoading(true);
  StartLastingRoutine(LoadEmptyChambers());
}

bool RevolverBarrel::TakeBullet() {
  const BulletHolder& chamber = _bulletHolders[NextChamber()];
  if (!chamber.IsLive()) return false;
  chamber.bullet->SetShooted(true);
  TookBullet.Raise(*this);
  return true;
}

void RevolverBarrel::EjectAll() {
  if (MaxReloadableBullet() < MaxBullets()) RestartSound(_barrelBulletsEject);
  for (BulletHolder& chamber : _bulletHolders) {
    Bullet* round = std::exchange(chamber.bullet, nullptr);
    if (!round) continue;
    const float speed = VectorExtensions::RandomWithIn(_ejectSpeedRange);
    round->GetTransform().SetParent(nullptr);
    round->Rigid().SetKinematic(false);
    round->Rigid().SetVelocity(Vec2(-chamber.point->Right()) * speed);
    round->Rigid().SetAngularVelocity(Random::Value() * kFastestSpin);
    Destroy(&round->GetGameObject(), kThrownSeconds);
  }
}

void RevolverBarrel::SetLoading(bool loading) {
  _loading = loading;
  UpdateDetectors();
}

Routine RevolverBarrel::LoadEmptyChambers() {
  for (BulletHolder& chamber : _bulletHolders) {
    if (chamber.bullet) continue;
    // Counted before the slide starts, so that the wait after the loop cannot end with a round
    // still on its way.
    ++_roundsInFlight;
    StartLastingRoutine(MoveToBulletToTarget(&chamber));
    co_await Seconds(kSecondsBetweenRounds);
  }
  co_await Until([this] { return _roundsInFlight == 0; });
  SetLoading(false);
}

// The round is below its chamber all the way, so that it hides, moves and scales with the weapon.
Routine RevolverBarrel::MoveToBulletToTarget(BulletHolder* chamber) {
  const Ref<Bullet> round = InstantiateObject(_bullet, chamber->point.Get());
  const Vec3 behind = -kRight * _bulletLength;
  round->GetTransform().SetLocalPosition(behind - kUp * _bulletDepth);
  // The round starts below and behind its chamber: this slide lifts it by `_bulletDepth`, and the
  // next pushes it in by `_bulletLength`.
  co_await SlideTo(&round->GetTransform(), behind);
  co_await SlideTo(&round->GetTransform(), Vec3(0));
  if (_bulletInSound) _bulletInSound->PlayOneShot(_bulletInSound->Clip());
  chamber->bullet = round;
  --_roundsInFlight;
}
