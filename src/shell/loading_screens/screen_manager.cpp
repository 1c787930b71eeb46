#include "shell/loading_screens/screen_manager.h"

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "engine/scene/actions.h"
#include "foundation/routines/simple_coroutine.h"

namespace {
/// How long the loading screen stays over the new scene.
constexpr float kLinger = 0.5f;
}  // namespace

void LoadingSceneManager::UnloadLoadingScene() {
  if (Instance()) Destroy(&Instance()->GetGameObject());
}

void ScreenManager::GoLoading(int num) {
  // The first load takes this object away, so the routine runs on one that outlives it.
  const auto runner = SimpleCoroutine::Create();
  runner->GetGameObject().KeepAcrossLoads();
  runner->Coroutine(LoadSceneAsync(num, m_minDuration));
}

void ScreenManager::Describe(Fields& fields) { fields.Add("m_minDuration", m_minDuration); }

void ScreenManager::DescribeActions(Actions& actions) {
  actions.Add("GoLoading", [this](float num) { GoLoading(static_cast<int>(num)); });
}

Routine ScreenManager::LoadSceneAsync(int buildIndex, float minDuration) {
  const auto screen = Scenes::LoadAsync("LoadingScreen");
  while (!screen->isDone) co_await NextFrame();

  const auto target = Scenes::LoadAsync(Scenes::NameAt(buildIndex));
  target->allowSceneActivation = false;
  co_await NextFrame();
  co_await Seconds(minDuration);
  target->allowSceneActivation = true;
  co_await Seconds(kLinger);
  LoadingSceneManager::UnloadLoadingScene();
}
