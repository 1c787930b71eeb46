/*
 * Turns the bolt's position into the handling of rounds. Past bulletExitNormalized on the way
 * back, the chambered round or case is thrown out and a new one is created at the magazine as a
 * child of the bolt. On the way forward FeedRound moves it up the way path and into the chamber,
 * then marks it locked, after which CarryChamberedRound moves it with the bolt. TakeBulletToShoot
 * leaves the spent round in place, so the next stroke ejects it.
 */
#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/random.h"
#include "engine/scene/instantiate.h"
#include "foundation/routines/simple_coroutine.h"
#include "weapons/bolts/bolt_carrier.h"

namespace {

constexpr float kLiveRoundThrowFactor = 0.5f;
constexpr float kThrownDepth = -20;
constexpr float kThrownSeconds = 2;
constexpr float kEjectSeconds = 0.1f;

void Throw(Bullet& round, Vec2 velocity, float spin) {
  // Detached first, or the bolt's movement would go on carrying it. From here on nothing holds the
  // round, and it destroys itself after kThrownSeconds.
  round.GetTransform().SetParent(nullptr);
  round.Rigid().SetKinematic(false);
  round.SetFront(true);
  round.SetZVelocity(kThrownDepth);
  round.Rigid().SetVelocity(velocity);
  round.Rigid().SetAngularVelocity(spin);
  Destroy(&round.GetGameObject(), kThrownSeconds);
}

}  // namespace

void BoltCarrier::LoadBulletDetails::Describe(Fields& fields) {
  fields.Add("innerBulletPoint", innerBulletPoint);
  fields.Add("outerBulletPoint", outerBulletPoint);
  fields.Add("wayPath", wayPath);
  fields.Add("loadEndAndStartNormalized", loadEndAndStartNormalized);
}

// Measured in the bolt's own space, so that it holds on a weapon of any scale.
float BoltCarrier::PushStartNormalize() const {
  const Vec2 push = LocalPlaceOf(*loadBulletDetails.innerBulletPoint) -
                    LocalPlaceOf(loadBulletDetails.EnterPoint());
  // A push of 0.5 units on a bolt that slides 2.5 gives 0.2.
  return glm::length(push) / glm::length(GetDistanceOfNormalized(1));
}

Bullet* BoltCarrier::TakeBulletToShoot() {
  Bullet* round = _currentBullet;
  if (!Loaded() || !round || round->Shooted()) return nullptr;
  // Marked before the cycle starts, because the exit looks at this flag to decide on ejecting, on
  // the throwing speed and on raising OnBulletEjected.
  round->SetShooted(true);
  OnTakeBullet(*round);
  if (AutoLoadBullet()) handleCoroutine = StartLastingRoutine(AutoLoad());
  return round;
}

void BoltCarrier::EjectShellOrBullet(Callback onFinished) {
  // With nothing held, onFinished is not called either.
  if (!_currentBullet) return;
  // Cleared before the event is raised, so its listeners find the bolt empty. The reference stays
  // usable because the destruction is delayed.
  Bullet& round = *std::exchange(_currentBullet, nullptr);
  _lockedBullet = false;

  const int target = Random::Range(0, static_cast<int>(throwToPoints.size()));
  const Vec3 direction = Unit(throwToPoints[target]->Position() - round.GetTransform().Position());
  // A live round flies at half speed: a range of [4, 6] becomes [2, 3].
  const Vec2 speeds = throwMinAndMaxSpeed * (round.Shooted() ? 1 : kLiveRoundThrowFactor);
  const float speed = Random::Range(speeds.x, speeds.y);
  Throw(round, Vec2(direction) * speed,
        Random::Range(bulletAngSpeedRange.x, bulletAngSpeedRange.y));

  if (!round.Shooted()) OnBulletEjected.Raise();
  if (onFinished) {
    StartLastingRoutine(SimpleCoroutine::DelayEnumerator(kEjectSeconds, std::move(onFinished)));
  }
}

void BoltCarrier::OnNormalizeChanged(float, float) {
  if (_currentBullet && _lockedBullet) {
    CarryChamberedRound();
  } else if (_currentBullet) {
    FeedRound();
  }
  if (normalized < bulletExitNormalized) return;
  // An unfired round still on its way up is kept, so working the bolt back and forth past the exit
  // does not take a second one.
  const bool wantsNext = !_currentBullet || _currentBullet->Shooted() ||
                         (_lockedBullet && EjectBulletOnLoadIfLoaded());
  if (wantsNext) EjectAndFeed();
}

Vec3 BoltCarrier::LocalPlaceOf(const Transform& point) const {
  return GetTransform().InverseTransformPoint(point.Position());
}

void BoltCarrier::CarryChamberedRound() {
  const Vec3 inner = LocalPlaceOf(*loadBulletDetails.innerBulletPoint);
  const Vec3 outer = LocalPlaceOf(*loadBulletDetails.outerBulletPoint);
  const Vec3 drawn = GetDistanceOfNormalized(normalized);
  // The round follows the bolt as far as the port and waits there. With 2 units between the
  // points, a bolt drawn 1.5 has it 1.5 out, and one drawn 2.5 leaves it at the port.
  const bool atPort = glm::length(drawn) > glm::distance(inner, outer);
  _currentBullet->GetTransform().SetLocalPosition(atPort ? outer : inner + drawn);
}

void BoltCarrier::FeedRound() {
  // Keeps the furthest progress: a round fed to 0.4 stays there when the bolt is pulled back to
  // 0.7.
  _nonLockBulletMinHandleNormalized = std::min(normalized, _nonLockBulletMinHandleNormalized);
  const WayPath::Pose pose = FeedPose(_nonLockBulletMinHandleNormalized);
  _currentBullet->GetTransform().SetPose(pose.position, pose.rotation);
  _lockedBullet = normalized < PushStartNormalize();
}

WayPath::Pose BoltCarrier::FeedPose(float travel) const {
  const LoadBulletDetails& load = loadBulletDetails;
  const Vec2 window = load.loadEndAndStartNormalized;
  if (travel >= window.x) {
    // The ends are swapped because the climb advances as the travel falls: with a window of [0.3,
    // 0.6], 0.45 is halfway up.
    return load.wayPath.CalculateValues(InverseLerp(window.y, window.x, travel));
  }
  const Transform& mouth = load.EnterPoint();
  // With a push share of 0.2, a bolt at 0.1 has the round halfway in. FeedRound locks it in that
  // same step, and later moves carry it instead.
  const float pushed = InverseLerp(PushStartNormalize(), 0, travel);
  return {Lerp(mouth.Position(), load.innerBulletPoint->Position(), pushed), mouth.Rotation()};
}

void BoltCarrier::EjectAndFeed() {
  if (_lockedBullet) EjectShellOrBullet();
  const bool fed = _bulletProvider && _bulletProvider->TakeBullet();
  // A missing provider counts as an empty one, and a successful feed lifts an earlier hold.
  _returnHandleLocked = !fed && LockHandleIfNoBullet();
  if (!fed) return;

  const Transform& bottom = loadBulletDetails.BottomPoint();
  _currentBullet = Instantiate(bulletPrefab, bottom.Position(), bottom.Rotation(), &GetTransform());
  _lockedBullet = false;
  // Otherwise the new round would start at the depth that the last one reached.
  _nonLockBulletMinHandleNormalized = 1;
  IRigid2D& body = _currentBullet->Rigid();
  body.SetKinematic(true);
  body.SetVelocity(Vec2(0));
  body.SetAngularVelocity(0);
}
