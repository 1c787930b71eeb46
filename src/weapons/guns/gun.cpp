/*
 * Connects a gun's trigger, bolt, round provider and other parts, and keeps the state they share:
 * interaction, reloading and running clips. OnInitEnumerator subscribes to the parts, after which
 * a new provider is passed on to the bolt and a pull of the trigger leads to OnTriggerActivated.
 * Calls meant for all parts go through IntractableParts, which filters the virtual GunParts, so a
 * subclass that extends that list has its parts included. Clips are counted while they run, and
 * the gun reports a transition until the count is back at 0.
 */
#include "weapons/guns/gun.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/log.h"
#include "engine/render/particles/particle_system.h"
#include "engine/routines/waits.h"
#include "engine/scene/actions.h"
#include "weapons/require.h"

void Gun::ShootDetails::Describe(Fields& fields) {
  fields.Add("shootClip", shootClip);
  fields.Add("gunRisingInterval", gunRisingInterval);
  fields.Add("gunLoweringInterval", gunLoweringInterval);
}

void Gun::SetInteraction(bool on) {
  // Stored even though disabled parts are skipped, because RemoveDisableParts gives them this
  // value later.
  _interaction = on;
  for (IntractableGunPart* part : IntractableParts()) {
    if (!IsDisabled(part)) part->SetEnableInteraction(on);
  }
}

void Gun::SetInteractionProvider(IInteractionProvider* provider) {
  _interactionProvider = provider;
  for (IntractableGunPart* part : IntractableParts()) part->SetInteractionProvider(provider);
}

bool Gun::IsInTransition() const {
  const std::vector<IntractableGunPart*> parts = IntractableParts();
  return _clipsUnderWay > 0 || std::any_of(parts.begin(), parts.end(),
                                           [](const auto* part) { return part->IsInTransition(); });
}

std::vector<GunPart*> Gun::GunParts() const {
  std::vector<GunPart*> parts{triggerController, bulletProviderHolder};
  parts.insert(parts.end(), otherGunParts.begin(), otherGunParts.end());
  // The bolt and the selector are optional, so they are added only if present. Validate guarantees
  // the trigger and the provider.
  if (boltCarrier) parts.push_back(boltCarrier);
  if (HasSafetySwitch()) parts.push_back(GetSafetySwitch());
  return parts;
}

bool Gun::IsOnSafe() const {
  return HasSafetySwitch() &&
         GetSafetySwitch()->CurrentSafetyMode() == SafetySwitch::SafetyMode::Lock;
}

int Gun::LiveRounds() const {
  const Bullet* held = boltCarrier ? boltCarrier->CurrentBullet() : nullptr;
  // A spent case still in the bolt does not count. With 7 rounds in the provider, an unfired one
  // in the bolt makes 8, a fired one leaves 7.
  return bulletProviderHolder->CurrentBullets() + (held && !held->Shooted() ? 1 : 0);
}

float Gun::GunRotation() const {
  const float degrees = pivot->LocalEulerAngles().z;
  // Turns a reading of 350 into -10, while 180 stays 180.
  return degrees > 180 ? degrees - 360 : degrees;
}

void Gun::SetGunRotation(float degrees) {
  // Replaces only z and keeps the pivot's x and y angles.
  pivot->SetLocalEulerAngles({Vec2(pivot->LocalEulerAngles()), degrees});
}

void Gun::SetReloading(bool reloading) {
  // exchange returns the old value, so setting the same state twice raises no second event.
  if (std::exchange(_reloading, reloading) == reloading) return;
  (reloading ? ReloadStarted : ReloadEnded).Raise();
}

void Gun::OnReloadEnd() {
  // The bolt is bound before ReloadEnded is raised, so listeners find it fed by the current
  // provider.
  BindBoltToProvider();
  SetReloading(false);
}

void Gun::AddDisableParts(const Parts& parts) {
  for (IIntractableGunPart* part : parts) {
    // A part is listed once however often it is added, so a single removal frees it.
    if (!part || IsDisabled(part)) continue;
    part->SetEnableInteraction(false);
    disableGunParts.emplace_back(part);
  }
}

void Gun::RemoveDisableParts(const Parts& parts) {
  for (IIntractableGunPart* part : parts) {
    // Only parts that were on the list are touched, and they take up the gun's current
    // interaction, which may have changed in the meantime.
    if (part && std::erase(disableGunParts, part) > 0) part->SetEnableInteraction(_interaction);
  }
}

void Gun::PlayAnimationClip(Asset<AnimationClip> clip, bool newClip, Callback completed) {
  // Counted here rather than in the routine, so IsInTransition is true as soon as this returns.
  ++_clipsUnderWay;
  _latestClip = clip;
  StartLastingRoutine(PlayClip(std::move(clip), newClip, std::move(completed)));
}

void Gun::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields.Add("triggerController", triggerController);
  fields.Add("boltCarrier", boltCarrier);
  fields.Add("bulletProviderHolder", bulletProviderHolder);
  fields.Add("otherGunParts", otherGunParts);
  fields.Add("shootDetails", shootDetails);
  fields.Add("shootDetailsProvider", shootDetailsProvider);
  fields.Add("speedFactor", speedFactor);
  fields.Add("_fireAudioSource", _fireAudioSource);
  fields.Add("_fireSilencerAudioSource", _fireSilencerAudioSource);
  fields.Add("pivot", pivot);
  fields.Add("_fireEffect", _fireEffect);
  fields.Add("_muzzleParticle", _muzzleParticle);
  fields.Add("_smokeParticle", _smokeParticle);
  fields.Add("_otherParticles", _otherParticles);
  fields.Watch("Reloading", _reloading);
  fields.Watch("LiveRounds", [this] { return LiveRounds(); });
}

void Gun::DescribeActions(Actions& actions) {
  Weapon::DescribeActions(actions);
  actions.Add("BounceShoot", [this] { BounceShoot(); });
}

void Gun::Validate() {
  Require(triggerController && bulletProviderHolder && shootDetailsProvider && pivot,
          "triggerController, bulletProviderHolder, shootDetailsProvider and pivot must be set");
  Require(GetComponent<Animation>(), "a gun needs an Animation");
  Require(shootDetails.shootClip && !shootDetails.shootClip->Loops(),
          "shootClip must be a clip that does not loop");
  Require(speedFactor > 0, "speedFactor", fmt::format("must be above 0, not {}", speedFactor));
}

// Hiding stops a clip halfway, and what waits for it counts on its last pose.
void Gun::OnEnable() {
  // Only the latest clip is replayed, from the one field that remembers it.
  if (_clipsUnderWay > 0) Anim().Play(_latestClip);
}

Routine Gun::OnInitEnumerator() {
  co_await Weapon::OnInitEnumerator();
  // Leaves before the subscriptions if the gun is already initialized, so no handler is added
  // twice.
  if (Initialized()) co_return;
  if (boltCarrier) {
    bulletProviderHolder->ProvideChanged.Add(
        this, [this](IBulletProvider* provider) { boltCarrier->SetBulletProvider(provider); });
    // ProvideChanged reports later changes only, so the provider present now is bound by hand.
    BindBoltToProvider();
    boltCarrier->SetSpeedFactor(speedFactor);
  }
  triggerController->ActivateStateChanged.Add(this, [this](bool activated) {
    // The event also tells of the release, which is ignored here.
    if (activated) OnTriggerActivated();
  });
  for (IntractableGunPart* part : IntractableParts()) {
    part->TransitionStateChanged.Add(this, &Gun::GunPartOnTransitionStateChanged);
  }
}

std::vector<IntractableGunPart*> Gun::IntractableParts() const {
  std::vector<IntractableGunPart*> parts;
  for (GunPart* part : GunParts()) {
    // The cast yields null for parts that cannot be handled and for empty entries, so both drop
    // out.
    if (auto* intractable = dynamic_cast<IntractableGunPart*>(part)) parts.push_back(intractable);
  }
  return parts;
}

bool Gun::IsDisabled(const IIntractableGunPart* part) const {
  return std::find(disableGunParts.begin(), disableGunParts.end(), part) != disableGunParts.end();
}

void Gun::BindBoltToProvider() {
  if (boltCarrier) boltCarrier->SetBulletProvider(bulletProviderHolder->GetBulletProvider());
}

Routine Gun::PlayClip(Asset<AnimationClip> clip, bool newClip, Callback completed) {
  // The warning does not stop the play: the new clip starts all the same.
  if (Anim().IsPlaying()) Log::Warning("Animation is Already Playing");
  Anim().Play(clip);
  co_await Until([this] { return !Anim().IsPlaying(); });
  if (newClip) Anim().RemoveClip(clip->Name());
  // The count drops before the callback runs, so the callback no longer sees this clip as a
  // transition and may start the next one.
  --_clipsUnderWay;
  Invoke(completed);
}
