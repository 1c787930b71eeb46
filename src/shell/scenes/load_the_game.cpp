/*
 * Runs the launch as one routine on one object: consent is settled first, then the ads are
 * initialised, then the assets load, and only then does the menu open with the workshop added to
 * it. The object must survive the menu load because the rest of the routine still runs on it.
 */
#include "shell/scenes/load_the_game.h"

#include "ads/ads_manager.h"
#include "ads/consent/consent.h"
#include "engine/application.h"
#include "engine/assets/asset_loader.h"
#include "engine/routines/waits.h"
#include "shell/scenes/game_manager.h"
#include "shell/scenes/scene_loader.h"

namespace {

constexpr int kFrameRate = 60;
constexpr float kFirstLoadMinTime = 6;

void LoadWorkshop() {
  SceneLoader::LoadScene(
      SceneNames::kBuild, LoadSceneMode::Additive,
      {.appOpenAds = true, .interstitialAds = true, .minTime = kFirstLoadMinTime});
}

}  // namespace

Routine LoadTheGame::Boot() {
  co_await StartProcess();
  if (Consent::Instance()) Destroy(&Consent::Instance()->GetGameObject());
  Destroy(&GetGameObject());
}

Routine LoadTheGame::StartProcess() {
  co_await EndOfFrame();
  Application::SetTargetFrameRate(kFrameRate);

  Consent::Instance()->InitConsent();
  while (Consent::Instance()->CheckConsent()) co_await NextFrame();
  Zentar::Ads::AdsManager::Instance()->Init();

  const AssetHandle assets = AssetLoader::Initialize();
  while (!assets->isDone) co_await NextFrame();

  // The panel goes up first, or the menu would flash by for one frame.
  if (auto* panel = SceneLoader::Instance()->Listener())
    panel->SetUp(true, LoadOptions().loadingStr);
  Scenes::Load(SceneNames::kMainMenu);
  co_await NextFrame();
  // This only starts the load, which runs on SceneLoader, so Boot can destroy this object while
  // the workshop is still loading.
  LoadWorkshop();
}
