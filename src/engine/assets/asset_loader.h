#pragma once

#include <memory>
#include <string>

#include "engine/assets/media_set.h"
#include "engine/assets/template.h"

/// One asynchronous operation of the `AssetLoader`, for its caller to poll.
struct AssetOperation {
  bool isDone = false;
  /// Why it failed; empty otherwise.
  std::string error;
  /// The loaded template, until it is released.
  Asset<ObjectTemplate> result;
  /// The pictures and sounds that a template load waits for, once it has built the template.
  MediaSet media;

  bool Succeeded() const { return isDone && error.empty(); }
};

using AssetHandle = std::shared_ptr<AssetOperation>;

/// Loads templates by key over the following frames, and holds each until it is released.
namespace AssetLoader {

AssetHandle Initialize();
/// It ends once the template's pictures and sounds are ready, and fails if one can't be fetched.
AssetHandle Load(const std::string& key);
/// Live copies of a released template keep all that they use.
void Release(const AssetHandle& handle);
/// Releases one load that gave this template.
void Release(const GameObject& templateRoot);

}  // namespace AssetLoader
