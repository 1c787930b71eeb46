#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace Zentar::Ads {

/// Requests a network's own ad objects, of class `T`, by ad-unit identifier.
template <class T>
class Loader : public Tracked {
 public:
  using Completion = std::function<void(std::shared_ptr<T>)>;
  using WaterFallCompletion = std::function<void(std::shared_ptr<T>, const std::string& id)>;

  /// Completes on the main thread, with null when the request failed.
  virtual void Load(const std::string& id, Completion completed) = 0;

  /// Tries `ids` one at a time and completes with the first that loads, or with neither ad nor id.
  void LoadWaterFall(std::vector<std::string> ids, WaterFallCompletion completed) {
    if (ids.empty()) return Invoke(completed, nullptr, "");
    Load(ids.front(), [this, ids, completed](std::shared_ptr<T> item) {
      if (item) return Invoke(completed, std::move(item), ids.front());
      LoadWaterFall(std::vector(ids.begin() + 1, ids.end()), completed);
    });
  }
};

}  // namespace Zentar::Ads
