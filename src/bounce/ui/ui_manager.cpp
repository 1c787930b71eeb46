/*
 * Turns the level manager's events into panels, listening only while this is enabled. The two
 * results wait in routines, which lets a completed level cancel a failure that is still waiting.
 * `_panels` must hold every type asked for here, as what `GetPanel` returns is used without a test
 * for null.
 */
#include "bounce/ui/ui_manager.h"

#include "bounce/level/level_manager.h"
#include "bounce/ui/game_play_panel.h"
#include "bounce/ui/level_complete_panel.h"
#include "bounce/ui/level_failed_panel.h"
#include "bounce/ui/menu_panel.h"
#include "engine/routines/waits.h"

namespace Game::Bounce {
namespace {

constexpr float kCompletedDelay = 0.5f;
constexpr float kFailedDelay = 1;

}  // namespace

void UIManager::Describe(Fields& fields) {
  MonoBehaviour::Describe(fields);
  fields.Add("_panels", _panels);
}

void UIManager::OnEnable() {
  LevelManager::GameStarted.Add(this, &UIManager::LevelManagerOnGameStarted);
  LevelManager::LevelCompleted.Add(this, &UIManager::LevelManagerOnLevelCompleted);
  LevelManager::LevelFailed.Add(this, &UIManager::LevelManagerOnLevelFailed);
}

void UIManager::OnDisable() {
  LevelManager::GameStarted.Remove(this);
  LevelManager::LevelCompleted.Remove(this);
  LevelManager::LevelFailed.Remove(this);
}

void UIManager::OnFirstFrame() {
  if (auto* menu = GetPanel<MenuPanel>(); !menu->Showing()) menu->Show();
}

void UIManager::LevelManagerOnGameStarted() { GetPanel<GamePlayPanel>()->Show(); }

void UIManager::LevelManagerOnLevelCompleted() {
  // A bullet still in flight can complete a level that has already failed.
  StopAllRoutines();
  // A failure at 0 s opens its panel at 1 s. Completion at 0.4 s cancels that wait and opens its
  // own panel at 0.9 s; completion at 1.2 s finds the failure's panel open and has to hide it.
  if (auto* failed = GetPanel<LevelFailedPanel>(); failed->Showing()) failed->Hide();
  StartRoutine(LevelCompletedEnumerator());
}

Routine UIManager::LevelCompletedEnumerator() {
  co_await Seconds(kCompletedDelay);
  GetPanel<LevelCompletePanel>()->Show();
}

Routine UIManager::LevelFailedEnumerator() {
  co_await Seconds(kFailedDelay);
  GetPanel<LevelFailedPanel>()->Show();
}

}  // namespace Game::Bounce
