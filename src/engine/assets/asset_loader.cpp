/*
 * Runs asset operations as steps on the main thread, each posted again until it reports its end or
 * throws. `Load` lists its handle in `HeldLoads`, and `TemplateLoad::Step` builds the template
 * once and then waits for its media. `Release` takes the handle off the list, which also tells a
 * load still under way to stop.
 */
#include "engine/assets/asset_loader.h"

#include <algorithm>
#include <vector>

#include "engine/assets/content_index.h"
#include "engine/assets/media_file.h"
#include "engine/assets/media_set.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/shared.h"

namespace {

struct HeldLoads {
  std::vector<AssetHandle> handles;
};

/// Has `step` run at the start of the next frame. It returns whether the operation has ended.
void Continue(const AssetHandle& handle, std::function<bool()> step) {
  MainThread::Post([handle, step = std::move(step)] {
    try {
      // Returning here skips `isDone`, so the caller goes on polling while the step waits for
      // another turn.
      if (!step()) return Continue(handle, step);
    } catch (const std::exception& error) {
      handle->error = error.what();
      Log::Warning("{}", handle->error);
      AssetLoader::Release(handle);
    }
    handle->isDone = true;
  });
}

bool IsHeld(const AssetHandle& handle) {
  const auto& held = Shared<HeldLoads>().handles;
  return std::find(held.begin(), held.end(), handle) != held.end();
}

/// Builds a template and then waits for its pictures and sounds.
struct TemplateLoad {
  AssetHandle handle;
  std::string key;
  Asset<ObjectTemplate> built;

  bool Step() {
    // A load that was released while it waited ends here, with `result` still null.
    if (!IsHeld(handle)) return true;
    if (!built) {
      handle->media = MediaSet::UsedBy([this] { built = Resources::Get<ObjectTemplate>(key); });
      handle->media.Fetch();
    }
    if (const auto file = handle->media.FirstFailed()) {
      throw ContentError(file->Path() + ": the file can't be fetched");
    }
    if (handle->media.Progress() < 1) return false;
    handle->result = built;
    return true;
  }
};

}  // namespace

AssetHandle AssetLoader::Initialize() {
  const auto handle = std::make_shared<AssetOperation>();
  Continue(handle, [] {
    Shared<ContentIndex>();
    return true;
  });
  return handle;
}

AssetHandle AssetLoader::Load(const std::string& key) {
  const auto handle = Shared<HeldLoads>().handles.emplace_back(std::make_shared<AssetOperation>());
  const auto load = std::make_shared<TemplateLoad>(TemplateLoad{handle, key});
  // The step is copied from one post to the next; through the shared pointer every copy works on
  // the same `built`.
  Continue(handle, [load] { return load->Step(); });
  return handle;
}

void AssetLoader::Release(const AssetHandle& handle) {
  handle->result.reset();
  // The copy matters: `handle` may be an element of this very vector, as in the overload below,
  // and erasing moves other elements over it.
  std::erase(Shared<HeldLoads>().handles, AssetHandle(handle));
}

void AssetLoader::Release(const GameObject& templateRoot) {
  for (const AssetHandle& handle : Shared<HeldLoads>().handles) {
    // The loop has to end here, since the release changes the vector that it walks.
    if (handle->result && &handle->result->Root() == &templateRoot) return Release(handle);
  }
}
