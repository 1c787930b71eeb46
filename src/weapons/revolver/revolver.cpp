/*
 * Ties trigger, hammer, cylinder and crane together through their events. A pull draws the hammer,
 * the hammer's travel turns the cylinder, and a hammer drawn by hand takes the trigger along up to
 * the lock point. When the trigger passes its activation point with the hammer cocked, the gun
 * acts, the cylinder completes its step and the hammer is let go. The crane's opening and closing
 * start and end the gun's reload.
 */
#include "weapons/revolver/revolver.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "weapons/require.h"
#include "weapons/revolver/revolver_marks.h"

namespace {

/// The cylinder looks turned, but stays on its chamber until the hammer falls.
constexpr float kAllButTurned = 0.999f;

}  // namespace

std::vector<GunPart*> Revolver::GunParts() const {
  std::vector<GunPart*> parts = Gun::GunParts();
  parts.insert(parts.end(), {&Barrel(), &HammerHolder()});
  return parts;
}

void Revolver::Reload() {
  RevolverBulletProviderHolder& crane = GetRevolverBulletProviderHolder();
  if (crane.IsOpen()) crane.Reload();
}

void Revolver::Describe(Fields& fields) {
  Gun::Describe(fields);
  fields.Add("_hammerHolder", _hammerHolder);
}

void Revolver::Validate() {
  Gun::Validate();
  // `GetRevolverBulletProviderHolder` casts to a reference, which throws `std::bad_cast` for any
  // other type of holder. Refusing it here names the object instead.
  Require(dynamic_cast<RevolverBulletProviderHolder*>(GetBulletProviderHolder()),
          "bulletProviderHolder",
          fmt::format("{} must be a crane, a RevolverBulletProviderHolder",
                      GetBulletProviderHolder()->GetGameObject().Name()));
  Require(_hammerHolder, "_hammerHolder", "must be set");
}

Routine Revolver::OnInitEnumerator() {
  // The pull has to cock the hammer before the trigger activates, since `OnTriggerActivated`
  // ignores an uncocked one. With a lock point of 0.5 and activation at 0.7 the hammer is ready in
  // time; the other way round, the pull would pass its activation point without a shot.
  Require(_hammerHolder->LockNormalized() < Trigger().ActivateNormalized(),
          "Hammer Lock Normalized should be smaller than min shoot normalized!");
  Trigger().HandleMoved.Add(this, &Revolver::OnTriggerMoved);
  Trigger().InteractionStart.Add(this, [this](IIntractable&) { _hammerHolder->StartLocking(); });
  Trigger().InteractionEnd.Add(this, [this](IIntractable&) { OnTriggerReleased(); });
  _hammerHolder->HammerMoved.Add(this, &Revolver::OnHammerMoved);
  _hammerHolder->InteractionEnd.Add(this, [this](IIntractable&) { OnHammerReleased(); });
  Barrel().InteractionStart.Add(this, [this](IIntractable&) { OnCylinderGrabbed(); });
  GetRevolverBulletProviderHolder().StartOpen.Add(this, &Gun::OnReloadStart);
  GetRevolverBulletProviderHolder().StopClosed.Add(this, &Gun::OnReloadEnd);
  co_await Gun::OnInitEnumerator();
}

// Only a hammer that falls fires, and each fall moves the cylinder on by one chamber.
void Revolver::OnTriggerActivated() {
  // A hammer still held by hand can't fall, so the trigger does nothing then either.
  if (!_hammerHolder->IsCocked() || _hammerHolder->IsInInteraction()) return;
  Gun::OnTriggerActivated();
  // The base call comes first, while the index is still the old one, because a round is taken from
  // the chamber after it. The full share then moves the index on, and it needs the lock, so
  // unlocking comes last.
  Barrel().SetLockRotateNormalizedElapse(1);
  Barrel().SetLocked(false);
  _hammerHolder->UnLock();
}

// Double action: the hammer follows the trigger until it is cocked.
void Revolver::OnTriggerMoved(float last, float current) {
  // Noted only under the lock, so that the spring's way back doesn't overwrite the place where the
  // finger left the trigger.
  if (Trigger().LockTransition()) _triggerLeftAt = current;
  // A finger may let the trigger return to rest and pull again without a new touch, so
  // `InteractionStart` alone would miss that second pull.
  if (last <= RevolverMarks::kRest && last < current) _hammerHolder->StartLocking();
  if (Trigger().IsInInteraction() && !_hammerHolder->IsInInteraction() &&
      _hammerHolder->CurrentState() == RevolverHammerHolder::State::Locking) {
    _hammerHolder->SetNormalized(current);
  }
}

void Revolver::OnTriggerReleased() {
  if (_hammerHolder->IsCocked()) {
    // Kept beyond its activation point, the trigger could never pass that point again.
    const bool tooFar = _triggerLeftAt >= Trigger().ActivateNormalized();
    Trigger().SetLockTransition(true);
    // With a lock point of 0.5 and activation at 0.7, a trigger left at 0.6 stays there, and one
    // left at 0.8 goes back to 0.5.
    Trigger().SetNormalized(tooFar ? _hammerHolder->LockNormalized() : _triggerLeftAt);
  } else if (!_hammerHolder->IsInInteraction()) {
    _hammerHolder->ReturnHandle();
  }
}

void Revolver::OnHammerMoved(float, float current) {
  const float lock = _hammerHolder->LockNormalized();
  // Single action: the trigger follows the hammer as far as the lock point.
  if (_hammerHolder->IsInInteraction() && !Trigger().IsInInteraction()) {
    Trigger().SetLockTransition(true);
    // The limit keeps the trigger below its activation point, so drawing the hammer by hand,
    // however far, doesn't fire.
    Trigger().SetNormalized(std::min(current, lock));
  }
  if (_hammerHolder->CurrentState() == RevolverHammerHolder::State::None) return;

  const bool drawn = current >= RevolverMarks::kRest;
  Barrel().SetLocked(true);
  // The setter throws on an unlocked cylinder, hence the lock just before it. With a lock point of
  // 0.5, a hammer at 0.25 shows half a step; at 0.5 the ratio is 1 and is cut to 0.999, because a
  // share of 1 would already move the index on.
  Barrel().SetLockRotateNormalizedElapse(drawn ? std::min(current / lock, kAllButTurned) : 0);
  Barrel().SetLocked(drawn);
}

void Revolver::OnHammerReleased() {
  // A locked trigger with no finger on it is held by the hammer. It is let go with an uncocked
  // hammer, but stays back with a cocked one.
  const bool heldByHammer = Trigger().LockTransition() && !Trigger().IsInInteraction();
  if (heldByHammer && !_hammerHolder->IsCocked()) Trigger().SetLockTransition(false);
}

void Revolver::OnCylinderGrabbed() {
  if (Reloading()) GetBulletProviderHolder()->SetEnableInteraction(Barrel().EnableInteraction());
}
