#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/game_object.h"

/// Whether a scene replaces the loaded ones or joins them.
enum class LoadSceneMode { Single, Additive };

/// A scene load under way.
struct SceneOperation {
  /// The progress of a scene that is ready and waits for its activation.
  static constexpr float kReadyProgress = 0.9f;

  float progress = 0;
  /// Also true after a load that failed, which is logged.
  bool isDone = false;
  bool allowSceneActivation = true;
};

namespace Scenes {

/// Loads the scene inside the call. Throws a `ContentError`, and changes nothing, if it can't.
void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
/// Loads the scene, with its pictures and sounds, over the next frames. Loads complete in the order
/// they were started.
std::shared_ptr<SceneOperation> LoadAsync(std::string name,
                                          LoadSceneMode mode = LoadSceneMode::Single);
/// The name of the scene at this place in the project's list.
const std::string& NameAt(int buildIndex);

/// Raised after each load, once the new scene's creation hooks have run.
Event<const std::string&, LoadSceneMode>& Loaded();

/// The top objects of the loaded scenes and those kept across loads, oldest first.
std::vector<GameObject*> Roots();

/// Every `T` in the loaded scenes.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
  std::vector<T*> found;
  for (GameObject* root : Roots()) {
    if (!root->ActiveSelf() && inactive == Inactive::Skip) continue;
    for (T* match : root->GetComponentsInChildren<T>(inactive)) found.push_back(match);
  }
  return found;
}

/// For the engine: takes the oldest unfinished load one step further.
void AdvanceLoads();

}  // namespace Scenes
