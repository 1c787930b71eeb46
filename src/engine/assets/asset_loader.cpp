#include "engine/assets/asset_loader.h"

#include <algorithm>
#include <vector>

#include "engine/assets/content_index.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/shared.h"

namespace {

struct HeldLoads {
  std::vector<AssetHandle> handles;
};

AssetHandle Begin(std::function<void(const AssetHandle&)> work) {
  auto handle = std::make_shared<AssetOperation>();
  MainThread::Post([handle, work = std::move(work)] {
    try {
      work(handle);
    } catch (const ContentError& error) {
      handle->error = error.what();
      Log::Warning("{}", handle->error);
    }
    handle->isDone = true;
  });
  return handle;
}

bool IsHeld(const AssetHandle& handle) {
  const auto& held = Shared<HeldLoads>().handles;
  return std::find(held.begin(), held.end(), handle) != held.end();
}

}  // namespace

AssetHandle AssetLoader::Initialize() {
  return Begin([](const AssetHandle&) { Shared<ContentIndex>(); });
}

AssetHandle AssetLoader::Load(const std::string& key) {
  return Shared<HeldLoads>().handles.emplace_back(Begin([key](const AssetHandle& handle) {
    if (!IsHeld(handle)) return;
    try {
      handle->result = Resources::Get<ObjectTemplate>(key);
    } catch (const ContentError&) {
      Release(handle);
      throw;
    }
  }));
}

void AssetLoader::Release(const AssetHandle& handle) {
  handle->result.reset();
  std::erase(Shared<HeldLoads>().handles, AssetHandle(handle));
}

void AssetLoader::Release(const GameObject& templateRoot) {
  for (const AssetHandle& handle : Shared<HeldLoads>().handles) {
    if (handle->result && &handle->result->Root() == &templateRoot) return Release(handle);
  }
}
