/*
 * Stores what the next scene needs and then requests its load.
 */
#include "shell/scenes/game_manager.h"

#include "engine/game_time.h"
#include "shell/scenes/scene_loader.h"

namespace {
constexpr float kSingleSceneMinTime = 0.15f;
constexpr float kWorkshopMinTime = 0.5f;
}  // namespace

void GameManager::LoadScene(const std::string& scene, bool forceDismiss) {
  SceneLoader::LoadScene(
      scene, LoadSceneMode::Single,
      {.interstitialAds = true, .minTime = kSingleSceneMinTime, .forceDismiss = forceDismiss});
}

void GameManager::LoadGame(bool forceDismiss) {
  // The menu is requested first because it loads as the only scene; the workshop is then added
  // beside it. The caller's `forceDismiss` applies to the second load only.
  LoadScene(SceneNames::kMainMenu, false);
  SceneLoader::LoadScene(SceneNames::kBuild, LoadSceneMode::Additive,
                         {.minTime = kWorkshopMinTime, .forceDismiss = forceDismiss});
}

void GameManager::LoadBounce(const std::string& gunId) {
  SetBounceLoadDetails({gunId});
  LoadScene(SceneNames::kBounce, true);
}

void GameManager::LoadBuildScene(const std::string& weaponId) {
  // Replaces the whole record, so a weapon lent earlier is cleared.
  SetBuildLoadGunDetails({weaponId, nullptr});
  LoadBuildScene();
}

void GameManager::LoadBuildScene() {
  // Keeps the workshop from starting with a time scale left by the last scene.
  Time::SetScale(1);
  Scenes::LoadAsync(SceneNames::kBuild);
}
