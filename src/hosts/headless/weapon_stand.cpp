/*
 * Shows one weapon at a time and swaps it when its `id` is changed. OnFrame notices the change,
 * clears away the old weapon and its counts, and starts Show, which loads and sets up the new one
 * over several frames. Describe lets scripts read the counts and wait for Ready.
 */
#include "hosts/headless/weapon_stand.h"

#include "engine/routines/waits.h"
#include "engine/scene/instantiate.h"
#include "interaction/camera/camera_controller.h"
#include "interaction/input/input_controller.h"
#include "weapons/catalogue/weapons_manager.h"
#include "weapons/guns/gun.h"

void WeaponStand::Describe(Fields& fields) {
  fields.Add("id", id);
  // Between a change of `id` and the next OnFrame, `_ready` still speaks for the old weapon; the
  // comparison keeps Ready false in that gap.
  fields.Watch("Ready", _ready && id == _shownId);
  fields.Watch("Fired", _counts.fired);
  fields.Watch("Ejected", _counts.ejected);
  fields.Watch("Spent", _counts.fired + _counts.ejected);
  fields.Watch("Refused", _counts.refused);
  fields.Watch("Reloads", _counts.reloads);
}

void WeaponStand::OnFrame() {
  if (std::exchange(_shownId, id) == id) return;
  // A Show that is still loading must stop, or it would put up its weapon as well.
  StopAllRoutines();
  if (_weapon) Destroy(&_weapon->GetGameObject());
  _counts = {};
  _ready = false;
  StartRoutine(Show());
}

Routine WeaponStand::Show() {
  const auto task = WeaponsManager::Instance()->Get(id);
  if (!task) throw ContentError("the catalogue has no \"" + id + "\"");
  co_await Until([&task] { return !task->IsLoading(); });
  // Without a prefab nothing is shown and Ready stays false.
  if (!task->Prefab()) co_return;

  _weapon = Instantiate(*task->Prefab(), &GetTransform());
  _weapon->GetGameObject().SetName("weapon");
  _weapon->GetTransform().SetLocalPosition(Vec3(-_weapon->FrameCenter(), 0));
  _weapon->Init();
  CountEvents();
  CameraController::Instance()->SetSize(
      CameraController::CalculateSizeToFrame(_weapon->FrameSize()));
  co_await NextFrame();
  co_await Until([this] { return _weapon->Initialized(); });
  _weapon->SetInteractionProvider(InputController::Instance());
  _weapon->SetInteraction(true);
  _ready = true;
}

void WeaponStand::CountEvents() {
  Gun* gun = _weapon.As<Gun>();
  // For a weapon that is no gun the counts stay at 0.
  if (!gun) return;
  gun->Fired.Add(this, [this] { ++_counts.fired; });
  gun->ShootAttemptFailed.Add(this, [this](Gun&, const auto&) { ++_counts.refused; });
  gun->ReloadEnded.Add(this, [this] { ++_counts.reloads; });
  if (BoltCarrier* bolt = gun->GetBoltCarrier()) {
    bolt->OnBulletEjected.Add(this, [this] { ++_counts.ejected; });
  }
}
