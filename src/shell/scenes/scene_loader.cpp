#include "shell/scenes/scene_loader.h"

#include <algorithm>
#include <optional>

#include "ads/ads_manager.h"
#include "engine/random.h"
#include "engine/routines/waits.h"
#include "foundation/panels/panel.h"
#include "foundation/utilities/geometry.h"

namespace {

/// The most that is shown before the scene's data is ready is drawn from this range.
constexpr Vec2 kCapRange{0.15f, 0.5f};
constexpr Vec2 kShortTimeRange{0.1f, 0.3f};
constexpr float kAdWindowOpens = 0.2f;
constexpr float kAdWindowCloses = 0.85f;
/// The share of the minimum time after which the scene may appear.
constexpr float kActivateScene = 0.98f;
/// Seconds added to each frame once there is no ad to wait for.
constexpr float kHurry = 0.2f;

/// Runs from the cap, at the moment the data was ready, to 1 at the end of the minimum time.
float PacedProgress(float cap, float readyAt, float elapsed) {
  return readyAt >= 1 ? cap : Lerp(cap, 1, InverseLerp(readyAt, 1, elapsed));
}

}  // namespace

void SceneLoader::LoadScene(const std::string& name, LoadSceneMode mode,
                            const LoadOptions& options) {
  SceneLoader& loader = *Instance();
  loader._adsAtDismiss = options.interstitialAds;
  loader._allowAppOpenAds = options.appOpenAds;
  Time::SetScale(1);
  if (loader.Listener()) loader.Listener()->SetUp(true, options.loadingStr);
  loader.StartRoutine(
      loader.Load(Scenes::LoadAsync(name, mode), options.minTime, options.forceDismiss));
}

SceneLoader::ISceneLoaderListener* SceneLoader::Listener() {
  if (!_listener) _listener = Core::UIService::GetPanel<ISceneLoaderListener>();
  return _listener;
}

Routine SceneLoader::Load(std::shared_ptr<SceneOperation> operation, float minTime,
                          bool forceDismiss) {
  operation->allowSceneActivation = false;
  const float cap = VectorExtensions::RandomWithIn(kCapRange);
  _minTimeLoader = minTime == 0 ? VectorExtensions::RandomWithIn(kShortTimeRange) : minTime;
  _elapsedTime = 0;

  float shown = 0;
  std::optional<float> readyAt;
  while (!operation->isDone) {
    const float elapsed = _elapsedTime / _minTimeLoader;
    const float loaded = operation->progress;
    if (loaded < SceneOperation::kReadyProgress) {
      Report(shown = std::max(shown, elapsed > loaded ? loaded : std::min(loaded, cap)));
    } else {
      if (!readyAt) readyAt = elapsed;
      const float paced = PacedProgress(cap, *readyAt, elapsed);
      Report(shown = std::max(shown, paced));
      if (paced >= kAdWindowOpens && paced <= kAdWindowCloses) OfferAppOpenAd();
      if (elapsed >= kActivateScene) operation->allowSceneActivation = true;
    }
    _elapsedTime += Time::Delta() + (_allowAppOpenAds ? 0 : kHurry);
    co_await NextFrame();
  }
  Report(1);
  if (Listener()) Listener()->OnFinished(forceDismiss);
}

void SceneLoader::OfferAppOpenAd() {
  if (!std::exchange(_allowAppOpenAds, false)) return;
  const auto ads = Zentar::Ads::AdsManager::Instance();
  const bool available = ads && ads->IsAppOpenAvailable();
  if (available) ads->ShowAppOpenIfCan();
  _adsAtDismiss = !available;
}

void SceneLoader::Report(float progress) {
  if (Listener()) Listener()->UpdateProgress(progress);
}
