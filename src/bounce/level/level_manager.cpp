/*
 * Takes a level from loading to its end. The first frame starts the load, which builds the arena,
 * waits for the weapon, sets up the gun and then raises `LevelLoaded`. Play moves from `None` to
 * `Playing`, then to `Finished` when the last target breaks, or to `Failed` when the bullets run
 * out; a failed level can be continued. State changes go through `Enter`, which needs the gun, so
 * the level must have loaded before play starts.
 */
#include "bounce/level/level_manager.h"

#include <algorithm>

#include "bounce/gun/weapon_mount.h"
#include "engine/log.h"
#include "engine/preferences/preferences.h"
#include "engine/random.h"
#include "engine/routines/waits.h"
#include "foundation/saves/pref_manager.h"
#include "shell/scenes/game_manager.h"
#include "weapons/catalogue/weapons_manager.h"

namespace Game::Bounce {
namespace {

constexpr const char* kCompletedLevelKey = "Spin_CompletedLevel";
constexpr const char* kSensitivityKey = "SensSliderSave";

constexpr int kFewestSpareBullets = 2;
constexpr int kMostSpareBullets = 3;
constexpr int kBulletsOnContinue = 5;
/// Far more than play can store.
constexpr int kMostBullets = 999;
constexpr int kMostLevels = 999'999;
/// The last bullet counts as spent once it is back behind this x, or has flown this long.
constexpr float kBehindGunX = -3;
constexpr float kLastFlightSeconds = 2;

}  // namespace

int LevelManager::CompletedLevel() {
  // The upper bound also leaves room for the 1 that `OnCreate` adds to get the level to play.
  return std::clamp(PrefManager::GetInt(kCompletedLevelKey), 0, kMostLevels);
}

void LevelManager::SetCompletedLevel(int level) { PrefManager::SetInt(kCompletedLevelKey, level); }

float LevelManager::GetSaveSensValue() { return Preferences::GetFloat(kSensitivityKey, 1); }
void LevelManager::SensSliderSave() const { Preferences::SetFloat(kSensitivityKey, Sensitivity()); }

void LevelManager::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_levelGenerator", _levelGenerator);
  fields.Add("_sensitivity", _sensitivity);
  fields.Add("_gunPoint", _gunPoint);
  fields.Add("_turret", _turret);
  fields.Watch("CurrentState", _state);
  fields.Watch("Level", _level);
}

void LevelManager::DescribeActions(Actions& actions) {
  MonoBehaviour::DescribeActions(actions);
  actions.Add("SensSliderSave", [this] { SensSliderSave(); });
}

void LevelManager::OnCreate() {
  BecomeInstance();
  _level = CompletedLevel() + 1;
  // Subscribed before the first frame starts the generator, so that no target is created
  // uncounted.
  _levelGenerator->SceneObjectCreated.Add(this, &LevelManager::LevelGeneratorOnSceneObjectCreated);
  _sensitivity->SetValueWithoutNotify(GetSaveSensValue());
}

Routine LevelManager::LevelLoad() {
  co_await _levelGenerator->GenerateLevel(_level);
  _loadedGunId = GameManager::GetBounceLoadDetails().gunId;
  const auto task = WeaponsManager::Instance()->Get(_loadedGunId);
  // A null task ends the wait too, and is caught just below with a task that has no prefab.
  co_await Until([&task] { return !task || !task->IsLoading(); });
  if (!task || !task->Prefab()) {
    Log::Error("The weapon \"{}\" could not be loaded", _loadedGunId);
    co_return;
  }
  _gun = InstantiateObject(_turret, _gunPoint->Position(), _gunPoint->Rotation());
  _gun->GetComponent<WeaponMount>()->Mount(*task->Prefab());
  _gun->SetBullets(GetBulletCountForLevel(_level));
  _gun->Shot.Add(this, &LevelManager::GunOnShot);
  // The turret already has the gun point's rotation here, which becomes its zero angle. Listeners
  // of `LevelLoaded` find the gun mounted, loaded and initialised, so the event has to stay last.
  _gun->Init();
  LevelLoaded.Raise();
}

// The count is the number of paths plus 2 or 3 spare bullets, so 4 paths give 6 or 7. It is stored
// under the level's own key, and later calls read it back.
int LevelManager::GetBulletCountForLevel(int level) const {
  const std::string key = fmt::format("BulletCount_{}", level);
  // A damaged count is drawn again too: without a bullet the level could neither be won nor lost.
  if (const int stored = PrefManager::GetInt(key); stored <= 0 || stored > kMostBullets) {
    const int spare = Random::Range(kFewestSpareBullets, kMostSpareBullets + 1);
    PrefManager::SetInt(key, _levelGenerator->PathCountForThisLevel() + spare);
  }
  return PrefManager::GetInt(key);
}

void LevelManager::StartGame() {
  if (_state != State::None) return Log::Error("Invalid Operation, CurrentState is not None");
  Enter(State::Playing, GameStarted);
}

void LevelManager::ContinueTheGame() {
  if (_state != State::Failed) return Log::Error("Invalid Operation, CurrentState is not Failed");
  // The bullets are refilled before the gun is switched on and the listeners are told.
  _gun->SetBullets(kBulletsOnContinue);
  Enter(State::Playing, LevelContinued);
}

void LevelManager::CompleteTheLevel() {
  // Finishing an earlier level again must not lower the stored progress.
  SetCompletedLevel(std::max(CompletedLevel(), _level));
  Enter(State::Finished, LevelCompleted);
}

void LevelManager::FailTheLevel() { Enter(State::Failed, LevelFailed); }

// The gun and the state change before the event goes out, so that listeners see the new state.
void LevelManager::Enter(State state, const Event<>& announcement) {
  _gun->SetActive(state == State::Playing);
  _state = state;
  announcement.Raise();
}

void LevelManager::LevelGeneratorOnSceneObjectCreated(SceneObject& object) {
  auto* target = dynamic_cast<Target*>(&object);
  if (!target) return;
  target->Broke.Add(this, &LevelManager::TargetOnBroke);
  _targets.push_back(target);
}

void LevelManager::TargetOnBroke(Target& target) {
  // The target raises its event before it is destroyed, so its address still matches the entry to
  // remove.
  std::erase(_targets, &target);
  if (_targets.empty()) CompleteTheLevel();
}

void LevelManager::GunOnShot(Ref<Bullet> bullet) {
  // The shot has already been taken from the count, so 0 means that this bullet was the last.
  if (_gun->Bullets() <= 0) StartRoutine(FailTheLevelInFewMomentsIfNeeded(bullet));
}

// Gives the last bullet time to win the level. The wait ends early when the bullet is gone or has
// come back to the gun's side.
Routine LevelManager::FailTheLevelInFewMomentsIfNeeded(Ref<Bullet> lastBullet) {
  for (float elapsed = 0; elapsed < kLastFlightSeconds; elapsed += Time::Delta()) {
    if (!lastBullet || lastBullet->GetTransform().Position().x <= kBehindGunX) break;
    co_await NextFrame();
  }
  // Things may have changed during the wait: the bullet may have broken the last target, or the
  // gun may have been given more bullets.
  if (_state == State::Playing && _gun->Bullets() <= 0) FailTheLevel();
}

}  // namespace Game::Bounce
