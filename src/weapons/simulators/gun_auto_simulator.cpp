/*
 * Each request becomes a routine that `Run` starts and `Perform` wraps. A gesture makes a provider
 * for one detector, lends it to the gun, starts it, and waits for a condition or a time limit
 * while `OnFrame` steps it. `EndAction` is the common exit: it gives the gun its own provider back
 * and clears the busy flag, whether the action finished, threw, or was cut short by `TriggerEnd`
 * or by disabling.
 */
#include "weapons/simulators/gun_auto_simulator.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "engine/scene/actions.h"
#include "engine/screen.h"
#include "interaction/automatic/angular_auto_interaction_provider.h"
#include "interaction/automatic/tap_auto_interaction_provider.h"
#include "weapons/bolts/simple_handle_bolt_carrier.h"
#include "weapons/guns/gun_with_magazine.h"
#include "weapons/require.h"

namespace {

constexpr float kTriggerSpeed = 2000;
/// How long a single pull waits for its shot.
constexpr float kPullSeconds = 0.5f;
/// Lets a part answer a drag a few frames late, however fast that is.
constexpr float kGraceSeconds = 0.25f;

std::shared_ptr<SteadyAutoInteractionProvider> ProviderFor(InteractionDetector& detector) {
  if (auto* linear = dynamic_cast<LinearInteractionDetector*>(&detector)) {
    return std::make_shared<LinearAutoInteractionProvider>(*linear);
  }
  // A detector that is neither linear nor angular fails this reference cast, which throws
  // `std::bad_cast`.
  return std::make_shared<AngularAutoInteractionProvider>(
      dynamic_cast<AngularInteractionDetector&>(detector));
}

/// In pixels or degrees: further than any piece travels.
float LongestDrag(const InteractionDetector& detector) {
  if (dynamic_cast<const AngularInteractionDetector*>(&detector)) return 360;
  return static_cast<float>(std::max(Screen::Width(), Screen::Height()));
}

}  // namespace

void GunAutoSimulator::SetInteractionProvider(IInteractionProvider* provider) {
  GetGun().SetInteractionProvider(provider);
}

bool GunAutoSimulator::CanFire() const {
  const Gun& gun = GetGun();
  if (gun.IsInTransition()) return false;
  // With a bolt carrier the chamber decides, so a full magazine behind an unloaded bolt can't
  // fire. Without one the bullet count is enough.
  return gun.HasLoad() ? gun.GetBoltCarrier()->Loaded()
                       : gun.GetBulletProviderHolder()->CurrentBullets() > 0;
}

bool GunAutoSimulator::CanLoad() const {
  const Gun& gun = GetGun();
  return gun.GetBulletProviderHolder()->CurrentBullets() > 0 && gun.HasLoad() &&
         !gun.IsInTransition();
}

bool GunAutoSimulator::CanSwitch() const {
  return GetGun().HasSafetySwitch() && !GetGun().IsInTransition();
}

void GunAutoSimulator::TriggerStart() { Run(HoldTrigger()); }

void GunAutoSimulator::TriggerEnd() {
  // Without this check a late release would cut short a reload or a rack. `FireOnce` sets the flag
  // too, so a release also ends a single shot.
  if (_holdingTrigger) EndAction();
}

void GunAutoSimulator::Reload() {
  const auto* gun = dynamic_cast<GunWithMagazine*>(&GetGun());
  if (!gun) throw NotImplemented("Override the method in child for other guns");
  MagazineHolder* holder = &gun->GetMagazineHolder();
  // The empty pace means the default speed in the positive direction.
  Run(Drag(holder->GetLinearInteractionDetector(), {},
           [holder] { return holder->AbleToDropMagazine(); }));
}

void GunAutoSimulator::Load() {
  Run(Rack(BoltOfKind<SimpleHandleBoltCarrier>()->GetLinearInteractionDetector(), kRackSpeed));
}

void GunAutoSimulator::Switch() {
  if (!GetGun().HasSafetySwitch()) throw InvalidOperation("The gun has no safety switch");
  Run(Tap(GetGun().GetSafetySwitch()->GetTapInteractionDetector()));
}

void GunAutoSimulator::FireOnce() {
  if (CanFire()) Run(PullTriggerForOneShot());
}

void GunAutoSimulator::Describe(Fields& fields) {
  fields.Watch("IsBusy", _busy);
  fields.Watch("CanFire", [this] { return CanFire(); });
  fields.Watch("CanReload", [this] { return CanReload(); });
  fields.Watch("CanLoad", [this] { return CanLoad(); });
  fields.Watch("CanSwitch", [this] { return CanSwitch(); });
}

void GunAutoSimulator::DescribeActions(Actions& actions) {
  actions.Add("TriggerStart", [this] { TriggerStart(); });
  actions.Add("TriggerEnd", [this] { TriggerEnd(); });
  actions.Add("Reload", [this] { Reload(); });
  actions.Add("Load", [this] { Load(); });
  actions.Add("Switch", [this] { Switch(); });
  actions.Add("FireOnce", [this] { FireOnce(); });
}

void GunAutoSimulator::Validate() { Require(GetComponent<Gun>(), "the object needs a Gun"); }

void GunAutoSimulator::OnFrame() {
  // The copy keeps the provider alive should its own drag end the action.
  if (const auto stepped = std::dynamic_pointer_cast<IUpdatable>(_autoProvider)) stepped->Update();
}

void GunAutoSimulator::OnDisable() {
  // `EndAction` works on the gun beside this component, so it is left out once the object is being
  // destroyed.
  if (!GetGameObject().IsDestroyed()) EndAction();
}

void GunAutoSimulator::Run(Routine action) {
  // A refused action is dropped, not queued.
  if (_busy || !IsActiveAndEnabled()) return;
  // Set before the start, so that an action that ends within `StartRoutine` leaves the flag false.
  _busy = true;
  _action = StartRoutine(Perform(std::move(action)));
}

Routine GunAutoSimulator::Drag(InteractionDetector* detector, Pace pace,
                               std::function<bool()> done) {
  if (Grab(detector, pace)) {
    // On a screen 1920 by 1080, a linear drag at 2000 pixels a second gets at most 1920 / 2000 +
    // 0.25 = 1.21 seconds.
    co_await WaitAtMost(LongestDrag(*detector) / pace.speed + kGraceSeconds, done);
  }
  // Also runs after a failed grab, which may already have lent the gun a provider.
  LetGo();
}

Routine GunAutoSimulator::Tap(TapInteractionDetector* detector) {
  if (!detector) co_return;
  ApplyAutoInteractionProvider(std::make_shared<TapAutoInteractionProvider>(*detector));
  // Nothing is awaited here, so the gun has the tap provider only for the length of this call.
  _autoProvider->Start();
  RemoveAutoInteractionProvider();
}

Routine GunAutoSimulator::WaitAtMost(float seconds, std::function<bool()> done) {
  const double end = Time::Now() + seconds;
  // The lambda refers to `done` and `end` in this routine's own frame, which lives until the wait
  // is over. That is why `done` is taken by value.
  co_await Until([&] { return done() || Time::Now() >= end; });
}

Routine GunAutoSimulator::Rack(InteractionDetector* detector, float speed) {
  // Passing 0.99 of the travel counts as fully back. What the bolt does after the release is not
  // waited for.
  return Drag(detector, {speed},
              [this] { return GetGun().GetBoltCarrier()->Normalized() > kFullyBack; });
}

bool GunAutoSimulator::Grab(InteractionDetector* detector, Pace pace) {
  // A part that is already held stays with its present holder.
  if (!detector || detector->IsInInteraction()) return false;
  const auto provider = ProviderFor(*detector);
  provider->SetSpeed(pace.speed);
  provider->SetPositiveDirection(pace.positiveDirection);
  ApplyAutoInteractionProvider(provider);
  // Comes last, when the pace is set and the gun already has the provider.
  provider->Start();
  // The part may refuse the drag, so the answer is read from the detector.
  return detector->IsInInteraction();
}

void GunAutoSimulator::LetGo() {
  // The copy keeps the provider alive through `Stop`, even if that call leads to `_autoProvider`
  // being cleared.
  if (const auto provider = _autoProvider) provider->Stop();
  RemoveAutoInteractionProvider();
}

void GunAutoSimulator::ApplyAutoInteractionProvider(
    std::shared_ptr<IAutoInteractionProvider> provider) {
  // Must precede the next line: otherwise an automatic provider still in place would be remembered
  // as the gun's own and given back at the end.
  LetGo();
  _lastInteractionProvider = InteractionProvider();
  _autoProvider = std::move(provider);
  SetInteractionProvider(_autoProvider.get());
}

void GunAutoSimulator::RemoveAutoInteractionProvider() {
  // Emptying the field first makes a second call harmless. `Drag` lets go and `EndAction` does so
  // again, and the later one returns at the null check.
  const auto removed = std::exchange(_autoProvider, nullptr);
  if (!removed) return;
  // A provider that someone else gave the gun meanwhile stays, and now reaches the held part too.
  IInteractionProvider* present = InteractionProvider();
  SetInteractionProvider(present == removed.get() ? _lastInteractionProvider.Get() : present);
}

Routine GunAutoSimulator::Perform(Routine action) {
  try {
    co_await action;
  } catch (...) {
    // Without this, an exception would leave the gun busy, and every later request ignored, until
    // the component is disabled.
    EndAction();
    throw;
  }
  EndAction();
}

// Also called with no action running, so every step here has to tolerate having nothing to undo.
void GunAutoSimulator::EndAction() {
  _action.Stop();
  _holdingTrigger = false;
  GetGun().Fired.Remove(this);
  LetGo();
  // Cleared last, so that a request made while the provider is handed back is still refused.
  _busy = false;
}

bool GunAutoSimulator::PullTrigger() {
  // Set before the grab, so that a `TriggerEnd` arriving while the drag starts is not ignored.
  _holdingTrigger = true;
  return Grab(GetGun().GetTriggerController()->Detector(), {kTriggerSpeed});
}

Routine GunAutoSimulator::HoldTrigger() {
  // This wait has no time limit. If the trigger does not take the drag, the action ends at once
  // and `EndAction` clears the flag.
  if (PullTrigger()) co_await Until([this] { return !_holdingTrigger; });
}

Routine GunAutoSimulator::PullTriggerForOneShot() {
  _fired = false;
  // Listening starts before the pull, so a shot fired within `PullTrigger` counts. `EndAction`
  // removes the listener.
  GetGun().Fired.Add(this, [this] { _fired = true; });
  if (PullTrigger()) co_await WaitAtMost(kPullSeconds, [this] { return _fired; });
}
