#pragma once

#include "engine/assets/asset_loader.h"
#include "foundation/bases/singleton.h"

/// Loads and releases the templates that are too large to keep loaded.
class BundleManager : public Singleton<BundleManager> {
 public:
  static AssetHandle LoadAsset(const std::string& name) { return AssetLoader::Load(name); }
  static void Release(const AssetHandle& handle) { AssetLoader::Release(handle); }
  static void Release(const GameObject& templateRoot) { AssetLoader::Release(templateRoot); }
};
