/*
 * Swings the crane out and back, and fills the cylinder that hangs on it. A tap on the latch marks
 * it open and starts the swing; a drag then moves it, and letting go sends it on to one end.
 * `_isOpen` is set before the crane leaves the frame and cleared only after it is back, so the
 * trigger and the hammer stay disabled for the whole time between. A fill runs as its own routine
 * and disables this part until the barrel has finished loading.
 */
#include "weapons/revolver/revolver_bullet_provider_holder.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/routines/waits.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"
#include "weapons/revolver/revolver.h"
#include "weapons/revolver/revolver_marks.h"

namespace {

constexpr float kSwingSpeed = 5;
/// The share of the swing in which the latch travels.
constexpr float kLatchShare = 0.1f;
/// Let go below this, the crane swings shut.
constexpr float kShutsBelow = 0.6f;

}  // namespace

void RevolverBulletProviderHolder::SetIsOpen(bool open) {
  // Acting only on a change keeps each addition to the disabled parts matched by one removal.
  if (std::exchange(_isOpen, open) == open) return;
  auto& gun = dynamic_cast<Revolver&>(GetGun());
  const Gun::Parts action{gun.GetTriggerController(), &gun.HammerHolder()};
  const Gun::Parts cylinder{_barrel.Get()};
  gun.RemoveDisableParts(open ? cylinder : action);
  gun.AddDisableParts(open ? action : cylinder);
}

void RevolverBulletProviderHolder::SetNormalized(float value) {
  const TravelStep step = MovePiece(_barrelHolderDelta, _normalized, value);
  // The latch is halfway at a swing of 0.05 and reaches its far point at 0.1.
  _switch->SetPosition(
      Lerp(_minSwitchPoint->Position(), _maxSwitchPoint->Position(), step.current / kLatchShare));
  // Both events follow the crane's place and not `_isOpen`. The flag is already true when
  // `StartOpen` goes out, and still true when `StopClosed` does.
  if (step.ReturnsTo(RevolverMarks::kRest)) StopClosed.Raise();
  if (step.Reaches(RevolverMarks::kRest)) StartOpen.Raise();
}

bool RevolverBulletProviderHolder::CanReload() const {
  // Spent cases occupy their chambers, so a cylinder full of them can't be reloaded until the rod
  // has thrown them out.
  return _normalized > RevolverMarks::kFar && _barrel->MaxReloadableBullet() > 0 &&
         !_barrel->Loading();
}

void RevolverBulletProviderHolder::Reload(Callback completed) {
  // The exchange tests and sets the flag in one step. A second call returns before it disables the
  // part again or starts another routine, and its `completed` is never called.
  if (std::exchange(_reloadingBullets, true)) return;
  GetGun().AddDisableParts({this});
  StartLastingRoutine(FillCylinder(std::move(completed)));
}

void RevolverBulletProviderHolder::Describe(Fields& fields) {
  BulletProviderHolder::Describe(fields);
  fields.Add("_barrel", _barrel);
  fields.Add("_barrelHolder", _barrelHolder);
  fields.Add("_barrelHolderDelta", _barrelHolderDelta);
  fields.Add("_switch", _switch);
  fields.Add("_minSwitchPoint", _minSwitchPoint);
  fields.Add("_maxSwitchPoint", _maxSwitchPoint);
  fields.Add("_direction", _direction);
  fields.Add("_barrelCloseSound", _barrelCloseSound);
  fields.Add("_barrelOpenSound", _barrelOpenSound);
  fields.Watch("IsOpen", _isOpen);
  fields.Watch("Normalized", _normalized);
  fields.Watch("ReloadingBullets", _reloadingBullets);
}

void RevolverBulletProviderHolder::Validate() {
  Require(_barrel, "_barrel", "must be set");
  Require(_barrelHolder, "_barrelHolder", "must be set");
  Require(_switch, "_switch", "must be set");
  Require(_minSwitchPoint, "_minSwitchPoint", "must be set");
  Require(_maxSwitchPoint, "_maxSwitchPoint", "must be set");
  // Drags are turned into travel by the length of this slide, so a crane that only turned would
  // give them nothing to measure against.
  const float slide =
      glm::distance(_barrelHolderDelta.StartPosition(), _barrelHolderDelta.EndPosition());
  Require(slide > 0, "_barrelHolderDelta",
          fmt::format("slides the crane {} units, where it needs some way to go", slide));
  Require(_direction == TransformDirection::Up || _direction == TransformDirection::Down,
          "_direction",
          fmt::format("is {}, but the crane is dragged Up or Down", EnumName(_direction)));
}

void RevolverBulletProviderHolder::OnFirstFrame() {
  _barrelHolderDelta.SetTransform(_barrelHolder);
  // The crane starts shut, but `SetIsOpen` acts only on a change, so the cylinder has to be
  // disabled here. The first opening takes this entry away again.
  GetGun().AddDisableParts({_barrel.Get()});
  _linearInteractionDetector = AddLinearDetector(
      _direction, _barrelHolder->GetGameObject(), *_barrelHolder, [this](Vec3 move) {
        if (!CanBeMoved()) return;
        // Only the vertical part of the drag counts, and the minus makes an upward drag shut the
        // crane.
        SetNormalized(_normalized - _barrelHolderDelta.GetDeltaNormalizedOfDistance(move.y));
      });
  _switchDetector = AddTapDetector(_switch->GetGameObject(), [this] { OnSwitchTapped(); });
}

void RevolverBulletProviderHolder::OnFrame() {
  if (Input::KeyUp(Key::R)) Reload();
}

void RevolverBulletProviderHolder::OnInteractionProviderChanged(IInteractionProvider* provider) {
  _barrel->SetInteractionProvider(provider);
}

void RevolverBulletProviderHolder::OnEnableInteractionStateChanged(bool enable) {
  BulletProviderHolder::OnEnableInteractionStateChanged(enable);
  // Enabling the crane must not free the cylinder while it is shut in the frame.
  _barrel->SetEnableInteraction(enable && _isOpen);
}

void RevolverBulletProviderHolder::OnDetectorInteractionStart(InteractionDetector& detector) {
  // Taps on the latch arrive here too and are passed over. A grabbed crane stops its swing, which
  // would otherwise go on against the finger.
  if (&detector != _linearInteractionDetector || !CanBeMoved()) return;
  _barrelCoroutine.Stop();
  RestartSound(_barrelCloseSound);
}

void RevolverBulletProviderHolder::OnDetectorInteractionEnd(InteractionDetector& detector) {
  if (&detector != _linearInteractionDetector || !CanBeMoved()) return;
  // Let go at 0.7, the crane swings out again; at 0.5 it swings shut. The flag waits for the end
  // of that swing, because clearing it gives the trigger and the hammer back, and the cylinder
  // must be home by then.
  if (_normalized >= kShutsBelow) return SwingTo(1);
  SwingTo(0, [this] {
    SetInTransition(false);
    SetIsOpen(false);
  });
}

void RevolverBulletProviderHolder::OnSwitchTapped() {
  if (!EnableInteraction() || _isOpen) return;
  // Marked open before the swing starts, so that the trigger and the hammer are disabled before
  // the cylinder moves. `CanBeMoved` reads the flag too, which lets a finger catch the crane on
  // its way out.
  SetIsOpen(true);
  SetInTransition(true);
  SwingTo(1);
  RestartSound(_barrelOpenSound);
}

void RevolverBulletProviderHolder::SwingTo(float end, Callback onFinished) {
  // Two swings at once would both write `_normalized`, so the old one ends first.
  _barrelCoroutine.Stop();
  _barrelCoroutine = MoveBySelf(
      _normalized, end, kSwingSpeed, [this](float value) { SetNormalized(value); },
      std::move(onFinished));
}

Routine RevolverBulletProviderHolder::FillCylinder(Callback completed) {
  _barrel->Reload(IBulletProvider::kFullReload);
  co_await Until([this] { return !_barrel->Loading(); });
  // The part is freed and the flag cleared before the callback runs, so the callback may itself
  // start another fill without being ignored.
  GetGun().RemoveDisableParts({this});
  _reloadingBullets = false;
  Invoke(completed);
}
