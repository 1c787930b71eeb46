/*
 * Loads scenes at once or over several frames. `LoadAsync` queues a request, and `AdvanceLoads`
 * works on the front one: it builds the objects, waits for their media, and activates them once
 * that is allowed. Both routes end in `Activate`, which clears the old scenes for a single load,
 * wakes the new one and raises `Loaded`.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/assets/media_set.h"
#include "engine/assets/project.h"
#include "engine/assets/tree_loader.h"
#include "engine/guarded.h"
#include "engine/scene/world.h"
#include "engine/shared.h"

namespace {

struct PendingLoad {
  std::string name;
  LoadSceneMode mode;
  std::shared_ptr<SceneOperation> operation;
  Ref<GameObject> holder;
  MediaSet media;
};

struct SceneLoads {
  // Hooks that run during a step may queue another load. A deque's `push_back` leaves references
  // to its elements valid, so the load in hand isn't disturbed.
  std::deque<PendingLoad> pending;
  Event<const std::string&, LoadSceneMode> loaded;
};

void UnloadAll() {
  for (GameObject* root : Scenes::Roots()) {
    // A root with an empty scene name outlives the change of scenes.
    if (!root->SceneName().empty()) Destroy(root);
  }
  // The old scenes have said their last word before the new one says its first.
  Shared<World>().RunDestructionHooks();
}

void Activate(GameObject& holder, LoadSceneMode mode) {
  // Needed after `BringSceneToLife`, which destroys the holder.
  const std::string name = holder.Name();
  if (mode == LoadSceneMode::Single) {
    UnloadAll();
    // Set before the new hooks run, so that objects they create without a parent join the new
    // scene.
    Shared<World>().SetActiveScene(name);
  }
  Shared<World>().BringSceneToLife(holder);
  Scenes::Loaded().Raise(name, mode);
}

void Build(PendingLoad& load) {
  load.media = MediaSet::UsedBy([&] { load.holder = &TreeLoader::LoadScene(load.name); });
  load.media.Fetch();
}

/// Returns whether the load has ended.
bool Advance(PendingLoad& load) {
  SceneOperation& operation = *load.operation;
  if (operation.progress < SceneOperation::kReadyProgress) {
    if (!load.holder && !Guarded(nullptr, [&] { Build(load); })) return true;
    // A file that fails is not waited for: no scene at all would leave the player nowhere.
    operation.progress = SceneOperation::kReadyProgress * load.media.Progress();
    return false;
  }
  if (!operation.allowSceneActivation) return false;
  Guarded(nullptr, [&] { Activate(*load.holder, load.mode); });
  return true;
}

}  // namespace

void Scenes::Load(const std::string& name, LoadSceneMode mode) {
  Activate(TreeLoader::LoadScene(name), mode);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string name, LoadSceneMode mode) {
  auto operation = std::make_shared<SceneOperation>();
  Shared<SceneLoads>().pending.push_back({std::move(name), mode, operation, nullptr});
  return operation;
}

const std::string& Scenes::NameAt(int buildIndex) {
  return Project::Current().scenes.at(static_cast<size_t>(buildIndex));
}

Event<const std::string&, LoadSceneMode>& Scenes::Loaded() { return Shared<SceneLoads>().loaded; }

std::vector<GameObject*> Scenes::Roots() { return Shared<World>().Roots(); }

void Scenes::AdvanceLoads() {
  auto& pending = Shared<SceneLoads>().pending;
  if (pending.empty() || !Advance(pending.front())) return;
  pending.front().operation->progress = 1;
  pending.front().operation->isDone = true;
  pending.pop_front();
}
