/*
 * Switches the visible scene: it makes the scenes involved non-interactable, hides the others,
 * shows the target, and tells the listeners of each. A routine then checks the hidden scenes every
 * frame and makes the target interactable when none is still showing. Listeners are kept by scene
 * name, apart from the scenes themselves, so either may register first.
 */
#include "shell/scenes/addictive_scene_manager.h"

#include <algorithm>

#include "engine/routines/waits.h"

void AddictiveSceneManager::RegisterListener(IAddictiveSceneListener* listener,
                                             const std::string& scene) {
  _scenesVsListeners[scene].push_back(listener);
}

void AddictiveSceneManager::UnRegisterListener(IAddictiveSceneListener* listener) {
  for (auto& [scene, listeners] : _scenesVsListeners) {
    // Entries that have become null are cleared out on the way.
    std::erase_if(listeners,
                  [=](IAddictiveSceneListener* listed) { return !listed || listed == listener; });
  }
}

void AddictiveSceneManager::Show(const std::string& id) {
  Ref<IAddictiveScene> target;
  SceneList others;
  for (const Ref<IAddictiveScene>& scene : scenes) {
    if (!scene) continue;
    if (scene->Id() == id && !target) target = scene;
    if (scene->Id() != id && scene->Showing()) others.push_back(scene);
  }
  // An unknown name changes nothing: the current scene stays.
  if (!target) return;

  target->SetInteractable(false);
  for (const auto& other : others) other->SetInteractable(false);
  for (const auto& other : others) {
    other->Hide();
    Notify(other->Id(), &IAddictiveSceneListener::OnHide);
  }
  target->Show();
  Notify(id, &IAddictiveSceneListener::OnShow);
  StartRoutine(ReleaseWhenHidden(target, others));
}

void AddictiveSceneManager::Notify(const std::string& scene,
                                   void (IAddictiveSceneListener::*hear)()) {
  const auto listeners = _scenesVsListeners[scene];  // A listener may register another.
  for (IAddictiveSceneListener* listener : listeners) {
    if (listener) (listener->*hear)();
  }
}

// Both parameters are copies, since the routine can outlive Show. With nothing to hide, the target
// is released without waiting a frame.
Routine AddictiveSceneManager::ReleaseWhenHidden(Ref<IAddictiveScene> target, SceneList others) {
  const auto isShowing = [](const IAddictiveScene* scene) { return scene && scene->Showing(); };
  while (std::any_of(others.begin(), others.end(), isShowing)) co_await NextFrame();
  if (target) target->SetInteractable(true);
}
