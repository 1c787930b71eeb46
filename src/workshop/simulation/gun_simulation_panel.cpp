/*
 * Drives a gun's simulator from on-screen buttons and keeps a round counter in step with the gun.
 * DoSetUp waits for the weapon and hands it to SetGun, which looks up the simulator, subscribes to
 * the gun's events and sizes the counter. From then on events move the counter at once, while
 * OnLateFrame catches changes that raise no event and refreshes the buttons. Button actions go
 * through the Can... tests or IsReady, so a press at the wrong moment does nothing.
 */
#include "workshop/simulation/gun_simulation_panel.h"

#include "engine/routines/waits.h"
#include "foundation/saves/game_settings.h"
#include "workshop/flow/level_manager.h"

namespace Build {
namespace {

int StoredRounds(const Gun& gun) { return gun.GetBulletProviderHolder()->CurrentBullets(); }

int StoreCapacity(const Gun& gun) {
  const IBulletProvider* provider = gun.GetBulletProviderHolder()->GetBulletProvider();
  return provider ? provider->MaxBullets() : 0;
}

}  // namespace

// The old gun is unsubscribed while _gun still points to it. Passing null detaches the panel and
// leaves both references empty, and OnLateFrame then does nothing.
void GunSimulationPanel::SetGun(Gun* gun) {
  if (_gun) StopListening();
  _gun = gun;
  _simulator = gun ? gun->GetComponent<GunAutoSimulator>() : nullptr;
  if (!_gun) return;

  Listen();
  OfferButtons();
  _storedRounds = StoredRounds(*_gun);
  const int chambers = _gun->GetBoltCarrier() ? 1 : 0;
  // A gun with a bolt carrier gets one place more than its store holds, for the round in the
  // chamber: a store of 17 makes 18 places.
  _bulletsUI->SetUp(StoreCapacity(*_gun) + chambers, _gun->LiveRounds(),
                    _gun->Infos().GetBulletsUISetting());
}

void GunSimulationPanel::Reload() {
  if (CanReload()) _simulator->Reload();
}

void GunSimulationPanel::Load() {
  if (CanLoad()) _simulator->Load();
}

void GunSimulationPanel::SwitchFireMode() {
  if (CanSwitch()) _simulator->Switch();
}

void GunSimulationPanel::ShootStart() {
  if (!IsReady()) return;
  _triggering = true;
  _simulator->TriggerStart();
}

void GunSimulationPanel::ShootEnd() {
  // The flag is cleared as it is read, so a second call releases nothing. IsReady() is not asked
  // here, because a trigger already pulled must be let go even while the level manager is
  // processing.
  if (std::exchange(_triggering, false) && _simulator) _simulator->TriggerEnd();
}

void GunSimulationPanel::Describe(Fields& fields) {
  SimulationPanel::Describe(fields);
  fields.Add("reloadBtn", reloadBtn);
  fields.Add("_loadBtn", _loadBtn);
  fields.Add("_switchBtn", _switchBtn);
  fields.Add("_triggerBtn", _triggerBtn);
  fields.Add("_modeText", _modeText);
  fields.Add("_modeNames", _modeNames);
  fields.Add("_bulletsUI", _bulletsUI);
  fields.Add("_gunBounceBtn", _gunBounceBtn);
  fields.Add("DisableActionButtons", DisableActionButtons);
}

void GunSimulationPanel::DescribeActions(Actions& actions) {
  SimulationPanel::DescribeActions(actions);
  actions.Add("Reload", [this] { Reload(); });
  actions.Add("Load", [this] { Load(); });
  actions.Add("SwitchFireMode", [this] { SwitchFireMode(); });
  actions.Add("ShootStart", [this] { ShootStart(); });
  actions.Add("ShootEnd", [this] { ShootEnd(); });
}

void GunSimulationPanel::OnLateFrame() {
  if (!_gun) return;
  FollowRounds();
  UpdateButtons();
  UpdateReloadButton();
}

void GunSimulationPanel::OnDisable() {
  SimulationPanel::OnDisable();
  // The trigger is released before SetGun(nullptr), which clears the simulator that ShootEnd
  // needs.
  ShootEnd();
  SetGun(nullptr);
  if (reloadBtn && reloadBtn->Showing()) reloadBtn->Hide(false);
}

Routine GunSimulationPanel::DoSetUp(Ref<Weapon> weapon) {
  co_await Until([&weapon] { return weapon->Initialized(); });
  SetGun(weapon.As<Gun>());
}

bool GunSimulationPanel::IsReady() const {
  return _simulator && !LevelManager::Instance()->Processing();
}

void GunSimulationPanel::Listen() {
  const auto countOff = [this] { _bulletsUI->Fire(); };
  if (auto* bolt = _gun->GetBoltCarrier()) bolt->OnBulletEjected.Add(this, countOff);
  _gun->Fired.Add(this, countOff);
  _gun->Fired.Add(this, [] { LevelManager::Instance()->FlashScreenOnFired(); });
  _gun->ReloadEnded.Add(this, &GunSimulationPanel::RefreshCounter);
}

void GunSimulationPanel::StopListening() {
  if (auto* bolt = _gun->GetBoltCarrier()) bolt->OnBulletEjected.Remove(this);
  _gun->Fired.Remove(this);
  _gun->ReloadEnded.Remove(this);
}

// Decides once per gun which buttons exist for it; UpdateButtons then decides each frame which of
// them can be pressed.
void GunSimulationPanel::OfferButtons() {
  _triggerBtn->GetGameObject().SetActive(_simulator);
  _loadBtn->GetGameObject().SetActive(_simulator && _simulator->HasLoad());
  _switchBtn->GetGameObject().SetActive(_simulator && _gun->HasSafetySwitch());
}

void GunSimulationPanel::UpdateButtons() {
  reloadBtn->GetComponent<Button>()->SetInteractable(CanReload());
  _loadBtn->SetInteractable(CanLoad());
  _switchBtn->SetInteractable(CanSwitch());
  if (const SafetySwitch* safety = _gun->GetSafetySwitch()) {
    // _modeNames needs an entry for each switch position, since at() throws beyond the end:
    // position 2 needs three names.
    _modeText->SetText(_modeNames.at(static_cast<size_t>(safety->CurrentSafetyMode())));
  }
}

// Between empty and full the button stays as it was. With a capacity of 30 it appears at 0, is
// still there at 12 and goes at 30. Empty is tested first, so a gun without a provider, whose
// capacity is 0, does not count as full.
void GunSimulationPanel::UpdateReloadButton() {
  if (!_simulator) return;
  if (_gun->Reloading()) {
    // A magazine reads as empty while it is being changed, which is no reason to offer a reload.
    // A revolver with its crane out waits for one, however full it is.
    if (CanReload()) reloadBtn->SetShown(true);
  } else if (StoredRounds(*_gun) == 0) {
    reloadBtn->SetShown(true);
  } else if (StoredRounds(*_gun) == StoreCapacity(*_gun)) {
    reloadBtn->SetShown(false);
  }
}

// Rounds also come and go without an event: a magazine drops, a cylinder is emptied or filled.
// Unlimited ammunition keeps the store as it is, and the chamber's comings and goings don't count.
void GunSimulationPanel::FollowRounds() {
  const int stored = StoredRounds(*_gun);
  // The exchange stores the new count and yields the old one, so a change is noticed in one frame
  // only.
  const bool storeChanged = std::exchange(_storedRounds, stored) != stored;
  if (storeChanged || !GameSettings::EnableUnlimitedAmmo()) RefreshCounter();
}

void GunSimulationPanel::RefreshCounter() {
  const int rounds = _gun->LiveRounds();
  // FollowRounds may call this each frame, so the counter is reloaded only when its number
  // differs.
  if (rounds != _bulletsUI->CurrentBullets()) _bulletsUI->Reload(rounds);
}

}  // namespace Build
